/*
 * Text is turned into integers, floating-point numbers and booleans, and a malformed text gives an
 * empty optional instead of an exception. Floating-point text is first checked against a grammar
 * and rewritten without separators, and that rewritten form is what the C library reads; a text
 * that fails the grammar is tried once more as Infinity or NaN. Integers are accumulated as an
 * unsigned magnitude and then checked against the target type.
 */
#include "engine/Text/NumberParse.hpp"

#include <locale.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "engine/Core/Ascii.hpp"

namespace Engine::Numbers {
namespace {

// The C library's "C" number conventions for strtod_l, created once; the
// process locale is never read or changed.
locale_t CLocale() {
    // A function-local static is initialised once even when threads race for it, and this one is
    // kept for the life of the process.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Checks the floating-point grammar and writes the number without thousands
// separators or white space ("-1234.5e3"). Empty on a bad text.
std::string CanonicalFloat(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    bool anyDigit = false;
    // "1,234.5" becomes "1234.5", and "1,5" becomes 15, since a comma is never a decimal point. A
    // leading comma ends the loop and the text is refused.
    while (i < text.size()) {
        if (Ascii::IsDigit(text[i])) {
            out += text[i];
            anyDigit = true;
        } else if (text[i] == ',' && anyDigit) {
            // a thousands separator, anywhere after the first digit
        } else {
            break;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        out += '.';
        ++i;
        while (i < text.size() && Ascii::IsDigit(text[i])) {
            out += text[i];
            anyDigit = true;
            ++i;
        }
    }
    // "5." and ".5" pass; "." and a lone sign do not.
    if (!anyDigit) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
        bool exponentDigit = false;
        while (i < text.size() && Ascii::IsDigit(text[i])) {
            out += text[i];
            exponentDigit = true;
            ++i;
        }
        // "1e" is refused, where strtod alone would read the 1 and stop.
        if (!exponentDigit) return {};
    }
    // The whole text must be used up. This also keeps out forms that strtod would accept by
    // itself, such as "0x10".
    if (i != text.size()) return {};
    return out;
}

// "Infinity" or "NaN", optionally signed.
template <class T>
std::optional<T> SpecialValue(std::string_view text) {
    bool negative = false;
    std::string_view word = text;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.remove_prefix(1);
    }
    if (Ascii::EqualsIgnoreCase(word, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    // A sign before NaN is accepted and has no effect.
    if (Ascii::EqualsIgnoreCase(word, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

// A number too large for the type is not refused: the C functions return infinity, so "1e999"
// gives infinity.
template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = Ascii::Trim(text);
    // The string also provides the terminating null that the C functions need and a string_view
    // does not promise.
    const std::string canonical = CanonicalFloat(text);
    if (canonical.empty()) return SpecialValue<T>(text);
    // strtof rounds once, straight to float. Reading a double and narrowing it would round twice
    // and could miss the nearest float.
    if constexpr (std::is_same_v<T, float>) {
        return strtof_l(canonical.c_str(), nullptr, CLocale());
    } else {
        return strtod_l(canonical.c_str(), nullptr, CLocale());
    }
}

}  // namespace

// Takes an optional sign and decimal digits, without separators: "1,234" is refused here although
// the floating-point functions accept it.
template <std::integral T>
requires(!std::same_as<T, bool>) std::optional<T> TryParseInteger(std::string_view text) {
    text = Ascii::Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Nothing is left for an empty text or a lone sign.
    if (i == text.size()) return std::nullopt;
    // Accumulate the magnitude, then check it against the type's bounds. Up
    // to 19 digits cannot overflow 64 bits, so only longer texts (rare: table
    // cells read numbers of a few digits) check every step.
    std::uint64_t magnitude = 0;
    if (text.size() - i <= 19) {
        for (; i < text.size(); ++i) {
            // A character below '0' wraps round to a huge unsigned value, so the one test against
            // 9 rejects characters on both sides of the digits.
            const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) - '0';
            if (digit > 9) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
    } else {
        for (; i < text.size(); ++i) {
            if (!Ascii::IsDigit(text[i])) return std::nullopt;
            const auto digit = static_cast<std::uint64_t>(text[i] - '0');
            // Tested before multiplying, since a wrapped result could look valid:
            // 1844674407370955161 may take a final 5 but not a 6, which would pass 2^64 - 1. Long
            // runs of leading zeros come this way and are accepted.
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
    }
    if (negative) {
        // "-0" is valid for unsigned types as well.
        if (magnitude == 0) return T{0};
        if constexpr (std::is_unsigned_v<T>) {
            return std::nullopt;
        } else {
            // The negative side reaches one further: for an 8-bit type "-128" is accepted, while
            // "128" fails the check at the end.
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) return std::nullopt;
            return static_cast<T>(0 - magnitude);  // modular, exact for the minimum too
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

// The template's body is in this source file, so a type used elsewhere needs a line here or
// linking fails. Both long and long long are listed because they are distinct types, whichever of
// them std::int64_t names.
template std::optional<std::int8_t> TryParseInteger<std::int8_t>(std::string_view);
template std::optional<std::uint8_t> TryParseInteger<std::uint8_t>(std::string_view);
template std::optional<std::int16_t> TryParseInteger<std::int16_t>(std::string_view);
template std::optional<std::uint16_t> TryParseInteger<std::uint16_t>(std::string_view);
template std::optional<std::int32_t> TryParseInteger<std::int32_t>(std::string_view);
template std::optional<std::uint32_t> TryParseInteger<std::uint32_t>(std::string_view);
template std::optional<long> TryParseInteger<long>(std::string_view);
template std::optional<unsigned long> TryParseInteger<unsigned long>(std::string_view);
template std::optional<long long> TryParseInteger<long long>(std::string_view);
template std::optional<unsigned long long> TryParseInteger<unsigned long long>(std::string_view);
// char is a type of its own beside the two 8-bit integers. The text is still read as a number:
// "65" gives the char with value 65.
template std::optional<char> TryParseInteger<char>(std::string_view);

std::optional<double> TryParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

// Only the two words count, in either case; "1" and "0" give no value.
std::optional<bool> TryParseBool(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Null characters at either end are dropped like white space; one inside the word makes the
    // match fail.
    const auto blank = [](char c) { return Ascii::IsWhiteSpace(c) || c == '\0'; };
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    const std::string_view word = text.substr(begin, end - begin);
    if (Ascii::EqualsIgnoreCase(word, "true")) return true;
    if (Ascii::EqualsIgnoreCase(word, "false")) return false;
    return std::nullopt;
}

}  // namespace Engine::Numbers
