/*
 * Pins down the exact results of number parsing, number formatting, rounding and wrapping
 * arithmetic in Engine::Numbers. The parse, format and rounding tests send a local table of cases
 * through a loop, then check single cases that do not fit the table. Parsers answer with an
 * optional, so refused text is compared with std::nullopt, while the formatter throws
 * FormatException for a format it rejects. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Text/Arithmetic.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Text/NumberParse.hpp"

namespace NumbersTest {
namespace {

namespace Numbers = Engine::Numbers;

// Surrounding whitespace is dropped, then the whole rest must be an optional sign directly
// followed by digits. That is why "- 5", "5-" and "1.0" fail although they begin or end like a
// number. A value outside the target type gives nullopt and is neither clamped nor wrapped.
TEST(NumberParse, Integers) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"7", 7},
        {" -12 ", -12},
        {"+5", 5},
        {"\t42\n", 42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1,000", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"0x10", std::nullopt},
        {"5-", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes in the failure message make blank cases such as "" and " " distinguishable.
        EXPECT_EQ(Numbers::TryParseInt32(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(Numbers::TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Numbers::TryParseInteger<std::uint8_t>("255"), 255);
    EXPECT_EQ(Numbers::TryParseInteger<std::uint8_t>("256"), std::nullopt);
    // A minus sign alone does not rule out an unsigned type: "-0" has magnitude 0 and fits, while
    // "-1" is refused instead of wrapping to 4294967295.
    EXPECT_EQ(Numbers::TryParseInteger<std::uint32_t>("-0"), 0u);
    EXPECT_EQ(Numbers::TryParseInteger<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(Numbers::TryParseInteger<std::int16_t>("-32769"), std::nullopt);
    // Nineteen digits and fewer never overflow the magnitude; longer texts are checked digit by digit.
    EXPECT_EQ(Numbers::TryParseInteger<std::uint64_t>("9999999999999999999"), 9999999999999999999ull);
    // This is 2^64 - 1, twenty digits long, and the next line is one more. Both have the same
    // length, so only the check on the last digit can tell them apart.
    EXPECT_EQ(Numbers::TryParseInteger<std::uint64_t>("18446744073709551615"), 18446744073709551615ull);
    EXPECT_EQ(Numbers::TryParseInteger<std::uint64_t>("18446744073709551616"), std::nullopt);
    // Longer than any 64-bit value, yet only 42 after its leading zeros, so length by itself must
    // not count as overflow.
    EXPECT_EQ(Numbers::TryParseInteger<std::uint64_t>("000000000000000000000042"), 42u);
    EXPECT_EQ(Numbers::TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Numbers::TryParseInt32("12a4"), std::nullopt);
}

// Unlike the integer parser, this one turns a value that is too large into infinity and does not
// refuse it. The word "Infinity" is matched without regard to case, but the short form "inf" is
// not accepted.
TEST(NumberParse, FloatingPointAndBooleans) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Commas are skipped in the whole part without checking group sizes, so "1,,0" reads as 10.
    // They need a digit before them (",1" fails) and may not follow the decimal point ("1.5,0"
    // fails). One side of the point may be empty, as in ".5" and "5.", but not both.
    const std::vector<Case> cases = {
        {"1,000", 1000.0},       {"1,000.5", 1000.5},   {"1,,0", 10.0},       {" -1.5e3 ", -1500.0},
        {"+2.5E-1", 0.25},       {".5", 0.5},           {"5.", 5.0},          {"-0", -0.0},
        {"1e400", inf},          {"-1e400", -inf},      {"Infinity", inf},    {"-infinity", -inf},
        {"1e", std::nullopt},    {"e5", std::nullopt},  {",1", std::nullopt}, {"1.2.3", std::nullopt},
        {"1.5,0", std::nullopt}, {"", std::nullopt},    {".", std::nullopt},  {"0x1p3", std::nullopt},
        {"1 000", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numbers::TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    }
    // The table cannot prove the sign, because -0.0 == 0.0 holds; signbit tells the two zeros
    // apart. NaN needs its own check too, as it is unequal even to itself.
    EXPECT_TRUE(std::signbit(*Numbers::TryParseDouble("-0")));
    EXPECT_TRUE(std::isnan(*Numbers::TryParseDouble(" NaN ")));
    EXPECT_EQ(Numbers::TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(Numbers::TryParseFloat("1,000.25"), 1000.25f);
    // Read straight to single precision: via a double this text would land on
    // the midpoint 1 + 2^-24 and round down to 1.
    EXPECT_EQ(Numbers::TryParseFloat("1.00000005960464477550"), std::nextafter(1.0f, 2.0f));
    // 1e39 fits a double but exceeds the largest float, about 3.4E+38, so the limit applied is
    // that of the target type.
    EXPECT_EQ(Numbers::TryParseFloat("1e39"), std::numeric_limits<float>::infinity());

    EXPECT_EQ(Numbers::TryParseBool("TRUE"), true);
    EXPECT_EQ(Numbers::TryParseBool(" false "), false);
    // The explicit length 5 keeps the trailing NUL in the string; built from the literal alone it
    // would end after "True" and the case would test nothing new.
    EXPECT_EQ(Numbers::TryParseBool(std::string("True\0", 5)), true);
    EXPECT_EQ(Numbers::TryParseBool("1"), std::nullopt);
    EXPECT_EQ(Numbers::TryParseBool("yes"), std::nullopt);
    EXPECT_EQ(Numbers::TryParseBool(""), std::nullopt);
}

// Default text uses the fewest digits that still identify the value within its own type. Exponent
// form starts below 0.0001 and, at the upper end, past nine whole digits for float and seventeen
// for double, as 1e9f and 1e17 show.
TEST(NumberFormat, ShortestDefaultTexts) {
    struct FloatCase {
        float value;
        std::string text;
    };
    // 123456789 has no exact float; the nearest is 123456792. Eight digits, 1.2345679E+08, are
    // enough to identify it, and the plain form fills the last place with a zero: 123456790.
    const std::vector<FloatCase> floats = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {1234567.0f, "1234567"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {1e-5f * 3, "3E-05"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {-0.0f, "-0"},
        {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(Numbers::ToText(c.value), c.text);
        EXPECT_EQ(Numbers::FormatNumber(c.value, "R"), c.text);
    }
    struct DoubleCase {
        double value;
        std::string text;
    };
    const std::vector<DoubleCase> doubles = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {1234567890123456.8, "1234567890123456.8"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1.5e-7, "1.5E-07"},
        {-1e-300, "-1E-300"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(Numbers::ToText(c.value), c.text);
        // The shortest text reads back to the same value.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(Numbers::TryParseDouble(c.text), c.value);
        }
    }
    EXPECT_EQ(Numbers::ToText(true), "True");
    EXPECT_EQ(Numbers::ToText(false), "False");
    EXPECT_EQ(Numbers::ToText(-42), "-42");
    // The magnitude of this value does not fit std::int64_t, so a writer that negates first and
    // then prints digits would overflow here.
    EXPECT_EQ(Numbers::ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // An explicit precision overrides the shortest form and exposes the stored value: 0.1 is held
    // slightly above one tenth, which shows in the seventeenth digit.
    EXPECT_EQ(Numbers::FormatNumber(0.1, "G17"), "0.10000000000000001");
    EXPECT_EQ(Numbers::FormatNumber(0.1f, "G9"), "0.100000001");
    EXPECT_EQ(Numbers::FormatNumber(1e20, "G17"), "1E+20");
    // 123456 has six whole digits but only three are asked for, so the text switches to exponent
    // form and rounds to 1.23.
    EXPECT_EQ(Numbers::FormatNumber(123456, "G3"), "1.23E+05");
}

// The two families round differently. Standard formats round the stored value, with exact
// midpoints going to even: 2.5 gives "2". Custom formats first reduce a double to 15 significant
// digits and then round midpoints away from zero, so 0.15, stored just below, still becomes "0.2".
TEST(NumberFormat, StandardAndCustomFormats) {
    struct Case {
        // Filled while the table is built, since the inputs differ in type and the type matters:
        // -1 in "X2" gives two digits as std::int8_t but eight as int.
        std::string text;
        std::string expected;
    };
    // In custom formats, two commas before the point divide by 1000 twice, so 1234567 becomes
    // 1.234567 and then "1.2". Sections split by ";" serve positive, negative and zero values, and
    // the negative section writes no minus of its own. A result that rounds to zero loses its
    // sign.
    const std::vector<Case> cases = {
        {Numbers::FormatNumber(1234567.0, "N0"), "1,234,567"},
        {Numbers::FormatNumber(999.5, "N0"), "1,000"},
        {Numbers::FormatNumber(0.5, "N0"), "0"},  // exact midpoints go to even
        {Numbers::FormatNumber(2.5, "N0"), "2"},
        {Numbers::FormatNumber(3.5, "N0"), "4"},
        {Numbers::FormatNumber(-1234.4, "N0"), "-1,234"},
        {Numbers::FormatNumber(45.6f, "N0"), "46"},
        {Numbers::FormatNumber(1234567, "N0"), "1,234,567"},
        {Numbers::FormatNumber(-1234, "N2"), "-1,234.00"},
        {Numbers::FormatNumber(1234.5, "N"), "1,234.50"},
        {Numbers::FormatGrouped(12500.0), "12,500"},
        {Numbers::FormatNumber(1.005, "F2"), "1.00"},  // 1.005 is stored just below
        {Numbers::FormatNumber(255, "X2"), "FF"},
        {Numbers::FormatNumber(10, "X2"), "0A"},
        {Numbers::FormatNumber(255, "x4"), "00ff"},
        {Numbers::FormatNumber(-1, "X2"), "FFFFFFFF"},
        {Numbers::FormatNumber(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
        {Numbers::FormatNumber(static_cast<std::int8_t>(-1), "X2"), "FF"},
        {Numbers::FormatNumber(7, "D3"), "007"},
        {Numbers::FormatNumber(-7, "D3"), "-007"},
        {Numbers::FormatNumber(12345.678, "E3"), "1.235E+004"},
        {Numbers::FormatNumber(0.1234, "P1"), "12.3 %"},
        {Numbers::FormatNumber(5, "00"), "05"},
        {Numbers::FormatNumber(-5, "00"), "-05"},
        {Numbers::FormatNumber(123, "00"), "123"},
        {Numbers::FormatNumber(5.7, "00"), "06"},
        {Numbers::FormatNumber(12.34, "0.0"), "12.3"},
        {Numbers::FormatNumber(0.15, "0.0"), "0.2"},  // 15 significant digits, midpoint away from zero
        {Numbers::FormatNumber(10.0f, "0.0"), "10.0"},
        {Numbers::FormatNumber(99.6, "0."), "100"},
        {Numbers::FormatNumber(5.0, "0."), "5"},
        {Numbers::FormatNumber(-0.01, "0.0"), "0.0"},
        {Numbers::FormatNumber(1234.5, "#,##0.00"), "1,234.50"},
        {Numbers::FormatNumber(1234567, "#,#"), "1,234,567"},
        {Numbers::FormatNumber(1234567.0, "0,,.0"), "1.2"},
        {Numbers::FormatNumber(0.256, "0%"), "26%"},
        {Numbers::FormatNumber(0.5, "#.##"), ".5"},
        {Numbers::FormatNumber(1.5, ".00"), "1.50"},
        {Numbers::FormatNumber(42, "'#'0 \\#"), "#42 #"},
        {Numbers::FormatNumber(-3, "0;(0);zero"), "(3)"},
        {Numbers::FormatNumber(0, "0;(0);zero"), "zero"},
        {Numbers::FormatNumber(123456789, "000-00-0000"), "123-45-6789"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
    // "X" and "D" take integers only, "Q" is no known format letter, and a precision of 100 is
    // refused.
    EXPECT_THROW(Numbers::FormatNumber(1.5, "X2"), Engine::FormatException);
    EXPECT_THROW(Numbers::FormatNumber(1.5, "D"), Engine::FormatException);
    EXPECT_THROW(Numbers::FormatNumber(1, "Q"), Engine::FormatException);
    EXPECT_THROW(Numbers::FormatNumber(1, "N100"), Engine::FormatException);
}

TEST(Arithmetic, HalfToEvenRoundingAndSafeConversions) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // 0.125 to two digits scales to 12.5 and goes to the even 12, while 0.375 scales to 37.5 and
    // goes to 38. Doubles near 1e17 are 16 apart, so there is no fraction to round and the value
    // must come back unchanged.
    const std::vector<Case> cases = {
        {2.5, 0, 2.0},      {3.5, 0, 4.0},        {-2.5, 0, -2.0},  {-3.5, 0, -4.0},
        {2.4999, 0, 2.0},   {0.125, 2, 0.12},     {0.375, 2, 0.38}, {1.0005, 3, 1.0},
        {-0.125, 2, -0.12}, {12.3456, 3, 12.346}, {1e17, 2, 1e17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Numbers::RoundHalfEven(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    }
    EXPECT_EQ(Numbers::RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(Numbers::RoundHalfEven(0.0625f, 3), 0.062f);
    EXPECT_EQ(Numbers::RoundToInt32HalfEven(2.5), 2);
    EXPECT_EQ(Numbers::RoundToInt32HalfEven(-1.5), -2);
    // A plain C++ cast of an out-of-range or NaN value is undefined; these conversions stop at the
    // nearest limit and turn NaN into 0.
    EXPECT_EQ(Numbers::RoundToInt32HalfEven(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Numbers::TruncateToInt32(std::nan("")), 0);
    EXPECT_EQ(Numbers::TruncateToInt32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Numbers::TruncateToInt32(-2.9), -2);
    // Clamped to 255, not wrapped to 44 (300 - 256); dropping the high bits is left to LowByte.
    EXPECT_EQ(Numbers::TruncateTo<std::uint8_t>(300.0), 255);
    // A colour channel of 1.5: 382.5 cut to 382, low byte 0x7E.
    EXPECT_EQ(Numbers::LowByte(Numbers::TruncateToInt32(1.5f * 255)), 0x7E);
    EXPECT_EQ(Numbers::TruncateToInt32(2500.0), 2500);
}

TEST(Arithmetic, WrappingIntegers) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // A constant expression may not contain signed overflow, so this compiles only if WrapAdd
    // wraps without relying on undefined behaviour.
    static_assert(Numbers::WrapAdd(max, 1) == min);
    EXPECT_EQ(Numbers::WrapAdd(max, max), -2);
    EXPECT_EQ(Numbers::WrapSubtract(min, 1), max);
    EXPECT_EQ(Numbers::WrapMultiply(65536, 65536), 0);
    EXPECT_EQ(Numbers::WrapMultiply(min, -1), min);
    EXPECT_EQ(Numbers::WrapMultiply(-7, 6), -42);
    // The product is 31000000217; taking away seven times 2^32 leaves 935229145.
    EXPECT_EQ(Numbers::WrapMultiply(std::int32_t{31}, std::int32_t{1'000'000'007}), 935229145);
    EXPECT_EQ(Numbers::WrapNegate(min), min);
    // 300 * 300 is 90000, computed as int after promotion; cut back to 16 bits it is 90000 - 65536
    // = 24464.
    EXPECT_EQ(Numbers::WrapMultiply(std::int16_t{300}, std::int16_t{300}), std::int16_t{24464});
    EXPECT_EQ(Numbers::WrapAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace NumbersTest
