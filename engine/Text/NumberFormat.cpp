/*
 * Each number becomes text through one intermediate form, a sign, a digit string and a decimal
 * scale, so the layouts work on characters and add no rounding error of their own. Floating-point
 * values enter that form through std::to_chars and integers through std::to_string; the format
 * then decides how many digits are kept and which layout writes them. A letter with an optional
 * precision picks a standard layout, and other formats run as custom patterns, which are scanned
 * first to count placeholders and again to write the text. The public functions at the end lead
 * into one routine for floating point and one for integers.
 */
#include "engine/Text/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Numbers {
namespace {

// A decimal number as digits: value = 0.d1d2d3... x 10^scale. No leading or
// trailing zeros; no digits means zero (which may still carry a sign).
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the point sits relative to the first digit: 12.5 is "125" with scale 2, and 0.05 is
    // "5" with scale -1.
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

// Restores the form the layouts rely on. Zeros dropped in front lower the scale, zeros dropped at
// the end leave it: "0012" with scale 4 becomes "12" with scale 2. The sign survives, so negative
// zero can still be told apart.
void Normalize(Decimal& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero has one fixed scale; with a larger one its integer part would print as several zeros.
    if (d.digits.empty()) d.scale = 0;
}

// Reads the output of to_chars ("-12.5", "1.25e+01").
Decimal FromCharsText(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    // Digits before the point set the scale and the exponent shifts it: "1.25e+01" gives "125" and
    // 1 + 1 = 2, so 0.125 x 10^2 = 12.5.
    int integerDigits = 0;
    bool inFraction = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        d.digits += text[i];
        if (!inFraction) ++integerDigits;
    }
    int exponent = 0;
    if (i < text.size()) {
        ++i;
        // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
        std::from_chars(text.data() + i + (text[i] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    }
    d.scale = integerDigits + exponent;
    Normalize(d);
    return d;
}

// The value must be finite, because the letters of "inf" or "nan" would be taken as digits.
// FormatFloatingValue returns those texts before it gets here.
template <class T, class... Options>
Decimal FromFloating(T value, Options... options) {
    // Fixed output of a double can be long (1e308 with decimals), so size generously.
    std::vector<char> buffer(1200);
    // The longest request is a double near 1e308 in fixed form with 101 decimals (P99), about 412
    // characters, so the buffer does not run out.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, options...);
    return FromCharsText(
        std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
}

// Shortest digits that read back to the same value, in the value's own type.
template <class T>
Decimal Shortest(T value) {
    return FromFloating(value, std::chars_format::scientific);
}

// Needs digits >= 1. The scientific form has one digit before the point, so to_chars is asked for
// one decimal fewer: 1234.5 with 2 digits gives "1.2e+03".
template <class T>
Decimal Significant(T value, int digits) {
    return FromFloating(value, std::chars_format::scientific, digits - 1);
}

// Rounding works on the exact binary value: 0.15 is stored slightly below that and gives 0.1 at
// one decimal, while 0.25 is a true midpoint and gives 0.2.
Decimal FixedDecimals(double value, int decimals) {
    return FromFloating(value, std::chars_format::fixed, decimals);
}

// All digits of an integer lie before the point, so the scale is the digit count, taken before
// Normalize strips trailing zeros: 1200 becomes "12" with scale 4.
Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Keeps `position` digits after the scale point's start (position = scale +
// decimals), rounding the rest with midpoints away from zero.
void RoundAwayFromZero(Decimal& d, int position) {
    // The cut lies ahead of the first digit's place, so the value is under half a unit and becomes
    // zero: 0.04 at 0 decimals has position -1.
    if (position < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (position >= static_cast<int>(d.digits.size())) return;
    // The first dropped digit alone decides, as the digits after it cannot bring a value back
    // below the midpoint. At position 0 nothing is kept, yet 0.6 still becomes 1 through the carry
    // below.
    const bool up = d.digits[static_cast<std::size_t>(position)] >= '5';
    d.digits.resize(static_cast<std::size_t>(position));
    if (up) {
        int i = position - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran through all kept digits: 9.96 cut to one decimal goes from "99" to "100"
        // and from scale 1 to 2, which is 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    const int scale = d.scale;
    Normalize(d);
    if (!d.IsZero()) d.scale = scale;
}

// Digit i of the number counted from its first digit, '0' past the end.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// A number below 1 has no integer digits, so a single 0 stands for them. Places past the stored
// digits are zeros: "12" with scale 4 gives "1200".
std::string IntegerPart(const Decimal& d) {
    if (d.scale <= 0) return "0";
    std::string out;
    for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
    return out;
}

// A comma follows a digit when the count still to come is a multiple of three, so "1234567" gets
// one after 1 and one after 4. The text must be digits without a sign, which would be counted as a
// digit.
std::string Grouped(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += integer[i];
        const std::size_t remaining = n - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out;
}

// The fixed layout of an already rounded number.
std::string Fixed(const Decimal& d, int decimals, bool group) {
    std::string out;
    // The sign is written even when rounding left zero, so -0.001 with F2 is "-0.00".
    if (d.negative) out += '-';
    const std::string integer = IntegerPart(d);
    out += group ? Grouped(integer) : integer;
    if (decimals > 0) {
        out += '.';
        // A negative index reads as '0', which supplies the zeros after the point: 0.05 has scale
        // -1, so its two decimals come from index -1 and index 0.
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
    }
    return out;
}

// The padding goes between sign and digits: -5 with minDigits 2 gives "-05", while 123 is written
// in full.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// d.dddE+ddd with exactly `decimals` decimals.
std::string Scientific(const Decimal& d, int decimals, char letter) {
    std::string out;
    if (d.negative) out += '-';
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
    }
    // The scale counts from in front of the first digit, but here the point comes after it, hence
    // the minus one: 1234 has scale 4 and exponent 3. Zero has no first digit and takes exponent
    // 0.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, 3, true);
    return out;
}

// The general layout: plain digits, or d.dddE+xx when the point lies past
// `maxIntegerDigits` or more than three zeros follow it.
std::string General(const Decimal& d, int maxIntegerDigits, char letter) {
    std::string out;
    if (d.negative) out += '-';
    if (d.IsZero()) return out + "0";
    const int count = static_cast<int>(d.digits.size());
    // 0.00001 has scale -4 and takes the exponent form; 0.0001 has scale -3 and stays plain.
    // Nothing is rounded here, so callers limit the digits beforehand.
    if (d.scale > maxIntegerDigits || d.scale < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        AppendExponent(out, d.scale - 1, letter, 2, true);
        return out;
    }
    if (d.scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
    if (count > d.scale) {
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.scale), std::string::npos);
    }
    return out;
}

[[noreturn]] void BadFormat() {
    throw FormatException("Format specifier was invalid.");
}

// The letter keeps its case, because the case decides how hexadecimal digits and the exponent
// letter are written.
struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// One letter and up to two digits; anything else is a custom format.
std::optional<Standard> ParseStandard(std::string_view format) {
    // An empty format means the default text.
    if (format.empty()) return Standard{'G', -1};
    if (!Ascii::IsLetter(format[0])) return std::nullopt;
    const std::string_view digits = format.substr(1);
    for (const char c : digits) {
        // "F2" is a standard format, but "Fx" is a custom pattern that copies both letters. A
        // single unknown letter still counts as standard and is refused later by the caller's
        // switch.
        if (!Ascii::IsDigit(c)) return std::nullopt;
    }
    if (digits.size() > 2) BadFormat();  // a precision past 99 is refused
    int precision = -1;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    return Standard{format[0], precision};
}

// ---- Custom formats ----

// Splits off the section to use; the sections are separated by unquoted ';'.
std::vector<std::string_view> Sections(std::string_view format) {
    // The result holds one to three views into the caller's format, which must outlive them. After
    // two splits a further ';' stays in the third section and is copied as text.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

struct CustomLayout {
    int integerPlaceholders = 0;
    // Placeholders from the first '0' up to the point; each must show a digit, so "#0#" gives 2.
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    // Position of the last '0' after the point, up to which zeros are kept: ".0#0#" gives 3.
    int minFractionDigits = 0;
    bool grouping = false;
    int scaling = 0;  // divide by 1000 per comma before the point
    // Number of '%' signs, each of which multiplies by 100.
    int percent = 0;
};

// Counts come before any output, since rounding and the digits written at the first placeholder
// depend on the totals. Quoted and escaped text must be skipped here exactly as ApplyCustom does,
// or the counts would not match the output.
CustomLayout Analyse(std::string_view format) {
    CustomLayout layout;
    bool inFraction = false;
    bool seenZero = false;
    // What a comma means depends on what follows, so it is held back: another integer placeholder
    // makes it grouping ("#,##0"), the point or the end of the section makes it scaling ("0,,").
    int pendingCommas = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (inFraction) {
                    ++layout.fractionPlaceholders;
                    if (c == '0') layout.minFractionDigits = layout.fractionPlaceholders;
                } else {
                    if (pendingCommas > 0 && layout.integerPlaceholders > 0) layout.grouping = true;
                    pendingCommas = 0;
                    ++layout.integerPlaceholders;
                    if (c == '0') seenZero = true;
                    if (seenZero) ++layout.minIntegerDigits;
                }
                break;
            case '.':
                if (!inFraction) {
                    layout.scaling += pendingCommas;
                    pendingCommas = 0;
                    inFraction = true;
                }
                break;
            case ',':
                if (!inFraction) ++pendingCommas;
                break;
            case '%':
                ++layout.percent;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                // An unclosed quote runs to the end of the section.
                i = close == std::string_view::npos ? format.size() : close;
                break;
            }
            default:
                if (!inFraction && pendingCommas > 0 && layout.integerPlaceholders > 0) {
                    layout.scaling += pendingCommas;
                    pendingCommas = 0;
                }
                break;
        }
    }
    if (!inFraction) layout.scaling += pendingCommas;
    return layout;
}

std::string ApplyCustom(Decimal d, std::string_view format, bool showSign) {
    const CustomLayout layout = Analyse(format);
    // Percent signs and scaling commas move the point before rounding, so the placeholders apply
    // to the number as shown: 0.256 with "0%" becomes 25.6 and then 26. Zero has to keep scale 0.
    if (!d.IsZero()) d.scale += 2 * layout.percent - 3 * layout.scaling;
    RoundAwayFromZero(d, d.scale + layout.fractionPlaceholders);

    std::string integer;
    // This stays empty below 1, so "#.##" shows 0.5 as ".5"; a '0' placeholder brings the digit in
    // through the padding.
    for (int i = 0; i < d.scale; ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < layout.fractionPlaceholders; ++i) fraction += DigitAt(d, d.scale + i);
    // With "0.0#" the digits "50" shrink to "5", and "00" stops at "0".
    while (static_cast<int>(fraction.size()) > layout.minFractionDigits && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    // The minus goes ahead of the whole pattern, literals included. It is tested after rounding,
    // so -0.04 with "0.0" prints "0.0".
    if (showSign && d.negative && !d.IsZero()) out += '-';
    const int length = static_cast<int>(integer.size());
    // 12345 with "0,0" gives 5 - 2 = 3, so three digits are written ahead of the first
    // placeholder. 7 with "###" gives 1 - 3 = -2, so the first two placeholders write nothing.
    const int first = length - layout.integerPlaceholders;  // index shown by the first placeholder
    // Groups are counted from the units digit, so the comma's exact place in the pattern does not
    // matter, and digits written ahead of the first placeholder are grouped as well.
    const auto emitDigit = [&](int index) {
        out += integer[static_cast<std::size_t>(index)];
        const int remaining = length - 1 - index;
        if (layout.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    };
    int integerSeen = 0;
    int fractionSeen = 0;
    bool inFraction = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (inFraction) {
                    // Placeholders past the trimmed fraction write nothing.
                    if (fractionSeen < static_cast<int>(fraction.size())) {
                        out += fraction[static_cast<std::size_t>(fractionSeen)];
                    }
                    ++fractionSeen;
                } else {
                    if (integerSeen == 0) {
                        for (int k = 0; k < first; ++k) emitDigit(k);
                    }
                    const int index = first + integerSeen;
                    if (index >= 0) emitDigit(index);
                    ++integerSeen;
                }
                break;
            case '.':
                if (!inFraction) {
                    // Without integer placeholders the integer digits go before the point.
                    if (integerSeen == 0) {
                        for (int k = 0; k < length; ++k) emitDigit(k);
                    }
                    inFraction = true;
                    if (!fraction.empty()) out += '.';
                }
                break;
            case ',':
                break;
            case '%':
                out += '%';
                break;
            case '\\':
                // A backslash that ends the section writes nothing.
                if (i + 1 < format.size()) out += format[++i];
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out.append(format.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                out += c;
        }
    }
    return out;
}

// The section is chosen before the pattern's own rounding, so -0.04 with "0.0;(0.0)" prints
// "(0.0)". The negative section must bring its own sign or brackets, as no minus is added; an
// empty section falls back to the first one, minus included.
std::string FormatCustom(const Decimal& d, std::string_view format) {
    const std::vector<std::string_view> sections = Sections(format);
    std::string_view section = sections[0];
    bool showSign = true;
    if (d.IsZero() && sections.size() == 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        showSign = false;
    }
    return ApplyCustom(d, section, showSign);
}

// ---- Floating point ----

template <class T>
std::string FormatFloatingValue(T value, std::string_view format) {
    constexpr bool single = std::is_same_v<T, float>;
    // The shortest text switches to the exponent form once the point lies past
    // the digits a round trip may need (17, or 9 for float) and past its own digits.
    constexpr int roundTripDigits = single ? 9 : 17;
    const auto shortest = [&](char letter) {
        const Decimal d = Shortest(value);
        const int digits = static_cast<int>(d.digits.size());
        return General(d, digits > roundTripDigits ? digits : roundTripDigits, letter);
    };
    // Parsed ahead of the NaN and infinity tests, so a three-digit precision throws for those
    // values too, while an unknown letter does not.
    const std::optional<Standard> standard = ParseStandard(format);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (!standard) {
        // Cutting to 15 digits first turns the stored 0.15, which is slightly low, into exactly
        // "15", so the midpoint rule in ApplyCustom sees a real midpoint.
        return FormatCustom(Significant(value, single ? 7 : 15), format);
    }
    const int p = standard->precision;
    // Widening a float is exact, so the fixed forms show the value it really holds: 0.1f with F10
    // gives 0.1000000015.
    const double wide = static_cast<double>(value);
    switch (standard->letter) {
        case 'R':
        case 'r':
            return shortest('E');
        case 'G':
        case 'g':
            if (p <= 0) return shortest(standard->letter == 'g' ? 'e' : 'E');
            // The precision also limits the integer places, so 1234.5 with G2 is "1.2E+03".
            return General(Significant(value, p), p, standard->letter == 'g' ? 'e' : 'E');
        case 'F':
        case 'f':
            return Fixed(FixedDecimals(wide, p < 0 ? 2 : p), p < 0 ? 2 : p, false);
        case 'N':
        case 'n':
            return Fixed(FixedDecimals(wide, p < 0 ? 2 : p), p < 0 ? 2 : p, true);
        case 'E':
        case 'e': {
            const int decimals = p < 0 ? 6 : p;
            return Scientific(Significant(value, decimals + 1), decimals, standard->letter);
        }
        case 'P':
        case 'p': {
            const int decimals = p < 0 ? 2 : p;
            // Two more decimals are kept because the shift by 100 turns them into integer places:
            // 0.12345 with P1 is rounded to 0.123 and shown as 12.3.
            Decimal d = FixedDecimals(wide, decimals + 2);
            // A zero with scale 2 would print its integer part as "00".
            if (!d.IsZero()) d.scale += 2;
            return Fixed(d, decimals, true) + " %";
        }
        case 'C':
        case 'c': {
            const int decimals = p < 0 ? 2 : p;
            Decimal d = FixedDecimals(wide, decimals);
            // Decided after rounding, so -0.001 with C2 gets no parentheses. The sign is then
            // cleared to keep Fixed from writing a minus inside them.
            const bool negative = d.negative && !d.IsZero();
            d.negative = false;
            const std::string body = "\u00A4" + Fixed(d, decimals, true);
            return negative ? "(" + body + ")" : body;
        }
        default:
            // D and X end here too, as they apply to integers only.
            BadFormat();
    }
}

// ---- Integers ----

std::string Hexadecimal(std::uint64_t bitsValue, int precision, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs at least once, so zero gives "0". Digits come lowest first and are put in
    // front; a precision of -1 adds no padding.
    do {
        out.insert(out.begin(), digits[bitsValue & 0xF]);
        bitsValue >>= 4;
    } while (bitsValue != 0);
    if (static_cast<int>(out.size()) < precision)
        out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    return out;
}

// The decimal forms use magnitude and negative; bitsValue is the two's complement pattern cut to
// the type's width, and X alone reads it.
std::string FormatIntegerValue(std::uint64_t magnitude, bool negative, std::uint64_t bitsValue,
                               std::string_view format) {
    const Decimal exact = FromInteger(magnitude, negative);
    const std::optional<Standard> standard = ParseStandard(format);
    if (!standard) return FormatCustom(exact, format);
    const int p = standard->precision;
    switch (standard->letter) {
        case 'D':
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // Zeros are added before the sign is, and the precision counts digits only: -7 with D3
            // is "-007".
            if (static_cast<int>(digits.size()) < p)
                digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'X':
        case 'x':
            return Hexadecimal(bitsValue, p, standard->letter == 'X');
        case 'G':
        case 'g': {
            if (p <= 0) return std::string(negative ? "-" : "") + std::to_string(magnitude);
            Decimal d = exact;
            // Integers round midpoints away from zero, unlike the floating-point path: 125 with G2
            // is "1.3E+02", but 125.0 gives "1.2E+02".
            RoundAwayFromZero(d, p);
            return General(d, p, standard->letter == 'g' ? 'e' : 'E');
        }
        case 'R':
        case 'r':
            return std::string(negative ? "-" : "") + std::to_string(magnitude);
        case 'F':
        case 'f':
            return Fixed(exact, p < 0 ? 2 : p, false);
        case 'N':
        case 'n':
            return Fixed(exact, p < 0 ? 2 : p, true);
        case 'E':
        case 'e': {
            const int decimals = p < 0 ? 6 : p;
            Decimal d = exact;
            // 9996 with E2 keeps three digits, carries to "1" with scale 5 and prints as
            // "1.00E+004".
            RoundAwayFromZero(d, decimals + 1);
            return Scientific(d, decimals, standard->letter);
        }
        case 'P':
        case 'p': {
            Decimal d = exact;
            if (!d.IsZero()) d.scale += 2;
            return Fixed(d, p < 0 ? 2 : p, true) + " %";
        }
        case 'C':
        case 'c': {
            Decimal d = exact;
            // A negative integer is never zero, so the parentheses need no zero test here.
            d.negative = false;
            const std::string body = "\u00A4" + Fixed(d, p < 0 ? 2 : p, true);
            return negative ? "(" + body + ")" : body;
        }
        default:
            BadFormat();
    }
}

}  // namespace

std::string ToText(float value) {
    return FormatFloatingValue(value, "R");
}
std::string ToText(double value) {
    return FormatFloatingValue(value, "R");
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloatingValue(value, format);
}
std::string FormatNumber(float value, std::string_view format) {
    return FormatFloatingValue(value, format);
}

// bits is the width of the caller's own type: -1 with 8 bits is masked to 0xFF, so X prints "FF".
// A width of 64 skips the mask, because shifting a 64-bit value by 64 is undefined.
std::string FormatNumber(std::int64_t value, std::string_view format, int bits) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the minimum value, where a signed negation
    // would overflow; the magnitude is then 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t bitsValue = static_cast<std::uint64_t>(value);
    if (bits > 0 && bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
    return FormatIntegerValue(magnitude, negative, bitsValue, format);
}

// An unsigned value has no sign bits to mask off, so it serves as both magnitude and bit pattern.
std::string FormatNumber(std::uint64_t value, std::string_view format) {
    return FormatIntegerValue(value, false, value, format);
}

}  // namespace Engine::Numbers
