/*
 * Checks how the text of a blueprint cell becomes a typed value and back. Most cases sit in one
 * table of small lambdas that run through Read and Write, which ask a shared TypeConverterCache
 * for the converter of a type and turn the result or the exception into a string to compare. The
 * remaining tests cover what a table cannot: number parsing against the standard library, limits
 * on hostile-sized JSON, which converters the cache keeps, and refused configurations. Tests that
 * change a cache's converters must use one of their own, as the shared one lives for the whole
 * run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Scripts/Blueprints/Converters/ByteArrayConverter.hpp"
#include "core/Scripts/Blueprints/Converters/CellJson.hpp"
#include "core/Scripts/Blueprints/Converters/CollectionConverters.hpp"
#include "core/Scripts/Blueprints/Converters/DefaultTypeConverter.hpp"
#include "core/Scripts/Blueprints/Converters/JsonConverter.hpp"
#include "core/Scripts/Blueprints/Converters/NullableConverter.hpp"
#include "core/Scripts/Blueprints/Converters/ReadOnlyCollection.hpp"
#include "core/Scripts/Blueprints/Converters/ScalarConverters.hpp"
#include "core/Scripts/Blueprints/Converters/TypeConverterCache.hpp"
#include "core/Scripts/Blueprints/Converters/Uri.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"

namespace ConverterTests {

// Declared in a named namespace because the full type name appears in the expected error texts. It
// is not a flags enum, so "Apple, Pear" and the undeclared number 7 are both refused on reading,
// while writing an unnamed value falls back to its number.
enum class Fruit { Apple = 1, Pear = 2 };
TAPPEL_ENUM(Fruit, Apple, Pear)

enum class Unlock : unsigned { None = 0, Coin = 1, Ads = 2, Iap = 4 };
// Flags() is what allows combined values: "Coin, Ads" reads as 1 + 2 = 3, and 6 writes as "Ads,
// Iap" because 2 + 4 = 6. The pointer parameter only selects the overload, which stands in the
// enum's namespace so that argument-dependent lookup can find it.
inline auto TappelDescribeEnum(Unlock*) {
    return TAPPEL_ENUM_VALUES(Unlock, None, Coin, Ads, Iap).Flags();
}

// Has no field list, so no converter and no JSON form exist for it. It must stay undescribed to
// serve as the unknown type.
struct Opaque {
    int Value = 0;
};

// A described record, handled by the JSON fallback. Reading matches "id" to Id regardless of case
// and skips members it does not know; fields missing from the text keep their defaults.
struct Reward {
    std::string Id;
    int Amount = 0;
    TAPPEL_FIELDS(Reward, TAPPEL_FIELD(Id), TAPPEL_FIELD(Amount))
};

}  // namespace ConverterTests

namespace ConvertersTest {
namespace {

using namespace ConverterTests;
using Blueprints::TypeConverterCache;
using Engine::Reflection::TypeIdOf;

// Built on first use and shared by the tests, so converters made in one test are still there in
// the next. Do not add or remove converters here, or the results would depend on the order of the
// tests.
TypeConverterCache& Cache() {
    static TypeConverterCache cache;
    return cache;
}

// What a cell became: its JSON text, "none", or "error: " and the message.
template <class T>
std::string Read(const std::string& text) {
    try {
        // The type is passed both as the template argument, which picks the converter, and as a
        // TypeId, which the converter works from at run time.
        auto value = Cache().GetConverter<T>()->ConvertFromString(text, TypeIdOf<T>());
        if (!value.has_value()) return "none";
        // The any must hold exactly T. A converter that returned a long for an int cell would be
        // caught here, even though both print the same digits.
        if (value.type() != typeid(T)) return "wrong type";
        // JSON makes the kind of value visible: the text "7" would show with quotes and the number
        // 7 without. It also lets one string comparison serve scalars, lists and records.
        return Blueprints::CellJson::Write(value, TypeIdOf<T>(), Cache().Registry());
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// The opposite direction, giving the cell text itself and not JSON. A text value therefore comes
// back without the quotes that Read would show.
template <class T>
std::string Write(const T& value) {
    try {
        return Cache().GetConverter<T>()->ConvertToString(std::any(value), TypeIdOf<T>());
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// Takes the wording from the converters' own message function, so the cases state only which text
// and which type name must be reported.
std::string ConversionError(const std::string& text, const std::string& type) {
    return "error: " + Blueprints::ConversionErrorMessage(text, type);
}

// Run is a function and not a finished result, so each conversion happens in the loop at the end
// of the test, where a mismatch is reported with the case's Name.
struct Case {
    const char* Name;
    std::function<std::string()> Run;
    std::string Expected;
};

TEST(CellConverters, ReadAndWriteEveryCellType) {
    using IntMap = std::map<int, int>;
    using Bytes = std::vector<std::uint8_t>;
    // Expected is JSON for the Read cases and cell text for the Write cases. That is why a whole
    // floating-point number reads as "1000.0", while the last part of a written vector is just
    // "-2". An empty cell depends on the type: an error for numbers, booleans, plain enums and
    // records, an empty value for texts, lists, maps and bytes, and "none" for optionals, arrays,
    // pairs, vectors and addresses.
    const std::vector<Case> cases = {
        // Integers.
        {"int", [] { return Read<int>("7"); }, "7"},
        {"int with spaces and sign", [] { return Read<int>(" -12 "); }, "-12"},
        {"int empty", [] { return Read<int>(""); }, ConversionError("", "std::int32_t")},
        {"int decimal", [] { return Read<int>("7.5"); }, ConversionError("7.5", "std::int32_t")},
        {"int JSON text", [] { return Read<int>("\"8\""); }, "8"},
        {"byte overflow", [] { return Read<std::uint8_t>("256"); }, ConversionError("256", "std::uint8_t")},
        {"uint64 max", [] { return Read<std::uint64_t>("18446744073709551615"); }, "18446744073709551615"},
        {"int64 write", [] { return Write<std::int64_t>(-9000000000); }, "-9000000000"},
        // Floating point and decimal.
        {"float", [] { return Read<float>("0.5"); }, "0.5"},
        {"float thousands", [] { return Read<float>("1,000.25"); }, "1000.25"},
        {"double exponent", [] { return Read<double>(" 1e3 "); }, "1000.0"},
        {"float write shortest", [] { return Write<float>(0.1f); }, "0.1"},
        {"double write shortest", [] { return Write<double>(1.0 / 3.0); }, "0.3333333333333333"},
        {"float bad", [] { return Read<float>("abc"); }, ConversionError("abc", "float")},
        {"decimal", [] { return Read<long double>(" 1,234.5 "); }, "1234.5"},
        {"decimal exponent through JSON", [] { return Read<long double>("1e3"); }, "1000.0"},
        {"decimal bad", [] { return Read<long double>("1.2.3"); }, ConversionError("1.2.3", "decimal")},
        // Booleans.
        {"bool TRUE", [] { return Read<bool>("TRUE"); }, "true"},
        {"bool false with spaces", [] { return Read<bool>("  false "); }, "false"},
        {"bool 1", [] { return Read<bool>("1"); }, "true"},
        {"bool 0", [] { return Read<bool>("0"); }, "false"},
        {"bool yes", [] { return Read<bool>("yes"); }, ConversionError("yes", "bool")},
        {"bool empty", [] { return Read<bool>(""); }, ConversionError("", "bool")},
        {"bool write", [] { return Write<bool>(true); }, "true"},
        // Characters and texts.
        {"char", [] { return Read<char>("x"); }, "\"x\""},
        {"char trimmed", [] { return Read<char>(" y "); }, "\"y\""},
        {"char two", [] { return Read<char>("ab"); }, ConversionError("ab", "char")},
        {"char write", [] { return Write<char>('q'); }, "\"q\""},
        {"text empty is empty text", [] { return Read<std::string>(""); }, "\"\""},
        {"text kept as written", [] { return Read<std::string>(" a,b "); }, "\" a,b \""},
        {"text blank writes empty", [] { return Write<std::string>("   "); }, ""},
        // Enums.
        {"enum name", [] { return Read<Fruit>("Pear"); }, "2"},
        {"enum number", [] { return Read<Fruit>("1"); }, "1"},
        {"enum wrong case", [] { return Read<Fruit>("pear"); },
         ConversionError("pear", "ConverterTests::Fruit")},
        {"enum empty", [] { return Read<Fruit>(""); }, ConversionError("", "ConverterTests::Fruit")},
        {"enum write", [] { return Write<Fruit>(Fruit::Apple); }, "Apple"},
        {"enum write unnamed", [] { return Write<Fruit>(static_cast<Fruit>(9)); }, "9"},
        {"enum undeclared number", [] { return Read<Fruit>("7"); }, ConversionError("7", "ConverterTests::Fruit")},
        {"enum list", [] { return Read<Fruit>("Apple, Pear"); },
         ConversionError("Apple, Pear", "ConverterTests::Fruit")},
        {"flags combined", [] { return Read<Unlock>("Coin, Ads"); }, "3"},
        {"flags number", [] { return Read<Unlock>("7"); }, "7"},
        {"flags write", [] { return Write<Unlock>(static_cast<Unlock>(6)); }, "Ads, Iap"},
        // Optional values.
        {"optional empty", [] { return Read<std::optional<int>>(""); }, "none"},
        {"optional value", [] { return Read<std::optional<int>>("4"); }, "4"},
        {"optional write", [] { return Write<std::optional<int>>(5); }, "5"},
        {"optional write none", [] { return Write<std::optional<int>>(std::nullopt); }, ""},
        // Dates.
        {"date o with Z", [] { return Read<Engine::DateTime>("2024-05-01T08:30:00.1234567Z"); },
         "\"2024-05-01T08:30:00.1234567Z\""},
        {"date only", [] { return Read<Engine::DateTime>("2024-05-01"); }, "none"},
        {"date year 1700", [] { return Read<Engine::DateTime>("1700-05-01T08:30:00.0000000Z"); }, "none"},
        {"date write",
         [] { return Write(Engine::DateTime(2024, 5, 1, 8, 30, 0, 250, Engine::DateTimeKind::Utc)); },
         "2024-05-01T08:30:00.2500000Z"},
        {"date with offset bad", [] { return Read<Engine::DateTimeOffset>("soon"); },
         "error: String 'soon' was not recognized as a valid DateTime."},
        // Identifiers and addresses.
        {"guid", [] { return Read<Engine::Guid>("{0F8FAD5B-D9CB-469F-A165-70867728950E}"); },
         "\"0f8fad5b-d9cb-469f-a165-70867728950e\""},
        {"uri", [] { return Read<Blueprints::Uri>("https://example.com/a"); }, "\"https://example.com/a\""},
        {"uri empty", [] { return Read<Blueprints::Uri>(""); }, "none"},
        {"uri relative", [] { return Read<Blueprints::Uri>("a/b"); },
         ConversionError("a/b", "Blueprints::Uri")},
        // Byte arrays.
        {"bytes with prefix", [] { return Read<Bytes>("0xAB01"); }, "[171,1]"},
        {"bytes without prefix", [] { return Read<Bytes>("ab01"); }, "[171,1]"},
        {"bytes empty", [] { return Read<Bytes>(""); }, "[]"},
        {"bytes write",
         [] {
             // The default form is upper-case hex with a 0x prefix. Reading is more lenient:
             // "ab01", lower-case and without the prefix, gives the same bytes 171 and 1.
             return Write<Bytes>({0xAB, 0x01});
         },
         "0xAB01"},
        {"bytes bad", [] { return Read<Bytes>("0xZZ"); }, "error: Could not find any recognizable digits."},
        // Arrays and lists.
        {"array", [] { return Read<std::array<int, 3>>("1,2,3"); }, "[1,2,3]"},
        {"array empty", [] { return Read<std::array<int, 3>>(""); }, "none"},
        {"array write",
         [] {
             // A fixed array reads from "1,2,3" but writes as JSON with brackets, so its written
             // form differs from the form it reads here. The list case below writes plain "1,2,3".
             return Write<std::array<int, 2>>({4, 5});
         },
         "[4,5]"},
        {"list", [] { return Read<std::vector<std::string>>("A,B"); }, "[\"A\",\"B\"]"},
        {"list space kept", [] { return Read<std::vector<std::string>>("A, B"); }, "[\"A\",\" B\"]"},
        {"list empty", [] { return Read<std::vector<std::string>>(""); }, "[]"},
        {"list of ints bad item", [] { return Read<std::vector<int>>("1,x"); },
         ConversionError("x", "std::int32_t")},
        {"list write",
         [] {
             // Lists are joined by bare commas, and reading keeps whatever stands between them:
             // "A, B" gives a second item with a leading space.
             return Write<std::vector<int>>({1, 2, 3});
         },
         "1,2,3"},
        {"read-only collection", [] { return Read<Blueprints::ReadOnlyCollection<int>>("3,4"); }, "[3,4]"},
        {"read-only collection write", [] { return Write(Blueprints::ReadOnlyCollection<int>({1})); },
         "error: The method or operation is not implemented."},
        {"set", [] { return Read<std::set<int>>("1,2"); },
         std::string("error: ") + Blueprints::EnumerableConverter::NotSupportedMessage},
        // Dictionaries.
        {"map", [] { return Read<IntMap>("1:10,2:20"); }, "{\"1\":10,\"2\":20}"},
        {"map repeated key", [] { return Read<IntMap>("1:10,1:20"); },
         "error: An item with the same key has already been added. Key: 1"},
        {"map no colon", [] { return Read<IntMap>("1"); },
         "error: The entry '1' has no ':' between its key and its value."},
        {"map empty", [] { return Read<IntMap>(""); }, "{}"},
        {"ordered map write",
         [] {
             // Entries are written as key:value joined by commas, the same form the map cases
             // read.
             return Write(Engine::OrderedMap<std::string, int>{{"Coin", 5}, {"Gem", 1}});
         },
         "Coin:5,Gem:1"},
        // Tuples.
        {"pair", [] { return Read<std::pair<std::string, int>>("Coin:5"); },
         "{\"Item1\":\"Coin\",\"Item2\":5}"},
        {"pair missing part", [] { return Read<std::pair<std::string, int>>("Coin"); },
         "error: The text 'Coin' holds 1 of the 2 parts separated by ':'."},
        {"pair empty", [] { return Read<std::pair<int, int>>(""); }, "none"},
        {"triple", [] { return Read<std::tuple<int, int, int>>("1:2:3"); },
         "{\"Item1\":1,\"Item2\":2,\"Item3\":3}"},
        {"triple write",
         [] {
             // Each part goes through the converter of its own type and the parts are joined by
             // ':', which is why the boolean appears as "true".
             return Write(std::tuple<int, std::string, bool>{1, "a", true});
         },
         "1:a:true"},
        // Vectors.
        {"vector2", [] { return Read<Engine::Vector2>("0.5|2"); }, "{\"x\":0.5,\"y\":2.0}"},
        {"vector2 missing part", [] { return Read<Engine::Vector2>("0.5"); },
         "error: The vector '0.5' needs 2 components separated by '|'."},
        {"vector2 empty", [] { return Read<Engine::Vector2>(""); }, "none"},
        {"vector2 bad number", [] { return Read<Engine::Vector2>("a|1"); },
         "error: The vector component 'a' is not a number."},
        {"vector3 write", [] { return Write(Engine::Vector3(1.5f, 0.1f, -2.0f)); }, "1.5|0.1|-2"},
        {"optional vector empty", [] { return Read<std::optional<Engine::Vector2>>(""); }, "none"},
        // The JSON fallback: records in the JSON form of stored records.
        {"record", [] { return Read<Reward>("{\"id\":\"Coin\",\"Amount\":5,\"Other\":1}"); },
         "{\"Id\":\"Coin\",\"Amount\":5}"},
        {"record write",
         [] {
             // Members are written under their declared names and in the order of the field list.
             return Write(Reward{"Gem", 2});
         },
         "{\"Id\":\"Gem\",\"Amount\":2}"},
        {"record empty", [] { return Read<Reward>(""); }, ConversionError("", "ConverterTests::Reward")},
        {"shared record empty", [] { return Read<std::shared_ptr<Reward>>(""); }, "none"},
        {"shared record", [] { return Read<std::shared_ptr<Reward>>("{\"Amount\":3}"); },
         "{\"Id\":\"\",\"Amount\":3}"},
        {"list of records", [] { return Read<std::vector<std::shared_ptr<Reward>>>("[{\"Amount\":1}]"); },
         ConversionError("[{\"Amount\":1}]", "std::shared_ptr<ConverterTests::Reward>")},
        {"unknown type", [] { return Read<Opaque>("{}"); },
         ConversionError("{}", Engine::Reflection::DiagnosticTypeName(typeid(Opaque)))},
    };
    // EXPECT rather than ASSERT, so one wrong case does not hide the ones after it.
    for (const auto& c : cases) EXPECT_EQ(c.Run(), c.Expected) << c.Name;
}

TEST(CellConverters, DecimalCellsReadAsTheStandardParseReadsThem) {
    // Numbers of one to sixteen digits, the point anywhere among them or
    // absent, either sign: the value of each cell is the correctly rounded
    // one, as std::from_chars gives it.
    std::uint64_t seed = 12345;
    const auto next = [&seed] {
        // The seed is fixed, so each run tests the same numbers and a failure can be repeated. The
        // multiplication is meant to overflow; unsigned arithmetic wraps by definition.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 31 bits, because the low bits of such a generator repeat after very short
        // cycles and the remainders taken below would show it.
        return seed >> 33;
    };
    for (int i = 0; i < 20000; ++i) {
        // The remainder is 0 to 15, so the length is 1 to 16 digits.
        const std::size_t digits = 1 + next() % 16;
        std::string text = next() % 4 == 0 ? "-" : "";
        // The range includes both ends, and both mean no point: 0 is excluded by the d > 0 test,
        // and the loop stops before reaching digits. With three digits, 1 gives "d.dd", 2 gives
        // "dd.d", and 0 or 3 give "ddd". The text thus always has a digit on either side of a
        // point.
        const std::size_t point = next() % (digits + 1);
        for (std::size_t d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + next() % 10);
        }
        float single = 0;
        double twice = 0;
        // The float is parsed from the text and not narrowed from the double, as rounding twice
        // can give a different last bit. Error codes need no check: the text is well formed, and
        // its size, below 1e16 and either zero or at least 1e-15, fits both types.
        std::from_chars(text.data(), text.data() + text.size(), single);
        std::from_chars(text.data(), text.data() + text.size(), twice);
        const auto readSingle = Blueprints::ReadFloatCell(text);
        const auto readDouble = Blueprints::ReadDoubleCell(text);
        // Must be an ASSERT, since the lines below dereference both results.
        ASSERT_TRUE(readSingle && readDouble) << text;
        // Compares bits because -0.0 == 0.0 holds for floating-point values; a text such as "-0"
        // has to keep its sign. A result one step off the nearest value fails as well.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*readSingle), std::bit_cast<std::uint32_t>(single)) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*readDouble), std::bit_cast<std::uint64_t>(twice)) << text;
    }
}

TEST(CellConverters, DeepOrHugeJsonCellsFailWithShortMessages) {
    using Scores = std::map<std::string, int>;
    // Made directly, because the cache would answer with the map converter, which expects
    // key:value entries and not JSON.
    const Blueprints::JsonConverter<Scores> json;
    // Gives the message of the failure, or "read" if the text was accepted, which matches none of
    // the expected messages.
    auto failure = [&](const std::string& text) -> std::string {
        try {
            json.ConvertFromString(text, TypeIdOf<Scores>());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "read";
    };
    // 100,000 levels against a limit of 256. The read has to stop at the limit, since recursion to
    // the full depth could exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(failure(deep),
              "The text is not valid JSON: it nests arrays and objects deeper than 256 levels");
    const std::string huge = R"({"a":[")" + std::string(100'000, 'x') + R"("]})";
    // Messages quote at most 80 characters of the value: the bracket and the quotation mark plus
    // 78 times x make 80, and dots replace the rest.
    EXPECT_EQ(failure(huge), "The JSON value [\"" + std::string(78, 'x') + "... is not an integer.");
    // The map cell's own converter quotes a short piece of a bad entry.
    EXPECT_EQ(Read<Scores>(deep),
              "error: The entry '" + std::string(80, '[') + "...' has no ':' between its key and its value.");
    // The JSON fallback turns any failure into its conversion error.
    EXPECT_TRUE(
        Read<Reward>(R"({"Id":)" + deep + "}").starts_with("error: The conversion cannot be performed."));
}

TEST(CellConverters, MadeConvertersAreKeptButFallbacksAreNot) {
    auto& cache = Cache();
    // Compares the shared pointers, not what the converters do: equal means that the second call
    // returned the stored object.
    EXPECT_EQ(cache.GetConverter<std::vector<int>>(), cache.GetConverter<std::vector<int>>());
    EXPECT_EQ(cache.GetConverter<Fruit>(), cache.GetConverter<Fruit>());
    // Both returned pointers are alive during the comparison, so different addresses prove two
    // objects. Types served only by a fallback get a new one on each call, and so does the
    // unsupported std::set.
    EXPECT_NE(cache.GetConverter<Opaque>(), cache.GetConverter<Opaque>());
    EXPECT_NE(cache.GetConverter<std::set<int>>(), cache.GetConverter<std::set<int>>());

    // A converter for every enum serves enums without one, and is not stored.
    TypeConverterCache own;
    // Put into a separate cache, so that Fruit and Unlock keep their usual converter in the shared
    // one.
    auto forEnums = std::make_shared<Blueprints::DefaultTypeConverter>();
    own.AddConverter<Blueprints::EnumBaseType>(forEnums);
    EXPECT_EQ(own.GetConverter<Unlock>(), forEnums);
    own.RemoveConverter<Blueprints::EnumBaseType>();
    // Had the first lookup stored forEnums under Unlock itself, removing the general converter
    // would not change the answer, and this line would fail.
    EXPECT_NE(own.GetConverter<Unlock>(), forEnums);
}

TEST(CellConverters, RefuseWrongConfigurations) {
    try {
        // The options are bits that can be joined freely, so the constructor is the place where a
        // mix of hex and Base64 is refused.
        Blueprints::ByteArrayConverter converter(Blueprints::ByteArrayConverterOptions::Base64 |
                                                 Blueprints::ByteArrayConverterOptions::HexDashes);
        FAIL() << "no error";
    } catch (const Blueprints::ConverterConfigurationException& e) {
        EXPECT_STREQ(
            e.what(),
            "ByteArrayConverter must be configured exclusively with HexDecimal options, or exclusively "
            "with Base64 options.  Was Base64, HexDashes");
        // The data travels as std::any, so the cast must name the exact option type; any other
        // type would throw std::bad_any_cast.
        EXPECT_EQ(
            std::any_cast<Blueprints::ByteArrayConverterOptions>(e.Data().at("options")),
            Blueprints::ByteArrayConverterOptions::Base64 | Blueprints::ByteArrayConverterOptions::HexDashes);
    }
    // The inner catch checks the message and then rethrows, so the outer macro can confirm the
    // type. If nothing were thrown, the macro would report it.
    EXPECT_THROW(
        {
            try {
                Blueprints::NullableConverter converter(TypeIdOf<int>(), Cache());
            } catch (const Engine::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "type is not a nullable type.");
                throw;
            }
        },
        Engine::ArgumentException);
    // Both the type and the converter are missing here; the next line passes a real type, so there
    // the null converter alone causes the error.
    EXPECT_THROW(Cache().AddConverter(Engine::Reflection::NoType(), nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(Cache().AddConverter<int>(nullptr), Engine::ArgumentNullException);

    const Blueprints::ByteArrayConverter dashes(Blueprints::ByteArrayConverterOptions::HexDashes);
    // With HexDashes alone the bytes are separated by dashes and carry no 0x prefix, unlike the
    // default form "0xAB01".
    EXPECT_EQ(
        dashes.ConvertToString(std::vector<std::uint8_t>{0xAB, 0x01}, TypeIdOf<std::vector<std::uint8_t>>()),
        "AB-01");
    const Blueprints::ByteArrayConverter base64(Blueprints::ByteArrayConverterOptions::Base64);
    // The bytes AB 01 are the bits 10101011 00000001. In groups of six, filled up with zeros,
    // these are 42, 48 and 4, or q, w and E, and one = pads the group of four.
    EXPECT_EQ(std::any_cast<std::vector<std::uint8_t>>(
                  base64.ConvertFromString("qwE=", TypeIdOf<std::vector<std::uint8_t>>())),
              (std::vector<std::uint8_t>{0xAB, 0x01}));
}

}  // namespace
}  // namespace ConvertersTest
