/*
 * Reads cell text into booleans, numbers, characters and strings and writes them back. Apart from
 * strings, which take the text as it is, a read first tries a direct parse and hands refused text
 * to DefaultTypeConverter. ConvertInto follows the same path but puts the result straight into the
 * caller's storage, once the type id has shown what that storage holds. The floating-point
 * converters share ReadFloat, which goes from the narrowest parse to the most general one, and a
 * write format worked out once per type.
 */
#include "core/Scripts/Blueprints/Converters/ScalarConverters.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Core/Ascii.hpp"
#include "engine/Text/NumberFormat.hpp"

namespace Blueprints {

namespace {

template <class T>
const std::string& RoundTripFormat(const char* fallback) {
    // "R" unless it fails to bring back the type's largest value.
    static const std::string format = [fallback] {
        // The lambda runs once for each T, on the first call, so a later call with another
        // fallback would still get the first answer.
        const T largest = std::numeric_limits<T>::max();
        const std::string text = Engine::Numbers::FormatNumber(largest, "R");
        if constexpr (std::is_same_v<T, float>) {
            const auto back = Engine::Numbers::TryParseFloat(text);
            return std::string(back && *back == largest ? "R" : fallback);
        } else {
            const auto back = Engine::Numbers::TryParseDouble(text);
            return std::string(back && *back == largest ? "R" : fallback);
        }
    }();
    return format;
}

// Short decimals ("43.27", "-0.5", "120"): with so few digits, the digits
// read as an integer and the power of ten of the decimals are both exact in
// T, so one division (rounded to nearest, as every floating-point operation
// is) gives the correctly rounded value: the same value as the full parse.
// None for any other form.
template <class T>
std::optional<T> ReadShortDecimal(std::string_view text) {
    // Integers below 10^7 (10^15) are exact in a float (double), and so are
    // 10^0 up to 10^7 (10^15).
    constexpr std::size_t MaxDigits = std::is_same_v<T, float> ? 7 : 15;
    // The index stays in range because at least one digit stands before the point: decimals is at
    // most 6 for a float and 14 for a double. The powers above 10^10, inexact in a float, are thus
    // not reached there.
    static constexpr T PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // The extra place is for the point. Eight digits without a point also pass here for a float,
    // and the count check after the loop turns them away.
    if (text.empty() || text.size() > MaxDigits + 1) return std::nullopt;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t point = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The subtraction is unsigned, so a character below '0' wraps round to a huge number and
        // one comparison rules out both sides.
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
        if (digit <= 9) {
            digits = digits * 10 + digit;
            ++count;
        } else if (text[i] == '.' && point == std::string_view::npos && i > 0 && i + 1 < text.size()) {
            // A point needs a digit on both sides, so ".5" and "5." leave this path and are tried
            // by the later steps of ReadFloat.
            point = i;
        } else {
            return std::nullopt;
        }
    }
    if (count > MaxDigits) return std::nullopt;
    // For "43.27", digits is 4327, point is 2 and decimals is 5 - 2 - 1 = 2, so the value is 4327
    // / 100.
    const std::size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
    const T value = static_cast<T>(digits) / PowersOfTen[decimals];
    // The sign goes on last, so "-0" gives negative zero.
    return negative ? -value : value;
}

// The common plain form ("-12.5": a sign, digits, a point, digits) read
// directly, correctly rounded; every other form goes to the full parse.
template <class T>
std::optional<T> ReadFloat(std::string_view text) {
    if (auto value = ReadShortDecimal<T>(text)) return value;
    // Fewer than 32 characters without an exponent stay within the range of a float: below 10^31
    // and, if not zero, no smaller than about 10^-30.
    bool plain = !text.empty() && text.size() < 32;
    for (std::size_t i = 0; plain && i < text.size(); ++i) {
        const char c = text[i];
        plain = Engine::Ascii::IsDigit(c) || c == '.' || (i == 0 && c == '-');
    }
    if (plain && Engine::Ascii::IsDigit(text.back())) {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The filter above lets "1.2.3" through; from_chars stops at the second point, so end
        // falls short of the text and the full parse decides.
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    if constexpr (std::is_same_v<T, float>)
        return Engine::Numbers::TryParseFloat(text);
    else
        return Engine::Numbers::TryParseDouble(text);
}

}  // namespace

std::optional<float> ReadFloatCell(std::string_view text) {
    return ReadFloat<float>(text);
}

std::optional<double> ReadDoubleCell(std::string_view text) {
    return ReadFloat<double>(text);
}

// ---- BooleanConverter ----

std::optional<bool> BooleanConverter::TryRead(std::string_view text) {
    if (auto value = Engine::Numbers::TryParseBool(text)) return value;
    if (auto number = Engine::Numbers::TryParseInteger<std::int16_t>(text)) {
        if (*number == 1) return true;
        if (*number == 0) return false;
    }
    return std::nullopt;
}

std::any BooleanConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (auto value = TryRead(text)) return *value;
    return DefaultTypeConverter::ConvertFromString(text, type);
}

std::string BooleanConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (const bool* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
    return DefaultTypeConverter::ConvertToString(value, type);
}

void BooleanConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    // A converter can be registered under any type id, so the cast below needs this check: storage
    // of another type is left to the base class.
    if (type.Id != Engine::Reflection::TypeIdOf<bool>())
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    if (auto value = TryRead(text)) {
        *static_cast<bool*>(storage) = *value;
        return;
    }
    DefaultTypeConverter::ConvertInto(text, type, storage);
}

// ---- DecimalConverter ----

std::optional<long double> DecimalConverter::TryRead(std::string_view text) {
    text = Engine::Ascii::Trim(text);
    std::string canonical;
    std::size_t i = 0;
    // from_chars takes a minus sign but no plus, so only the minus is copied.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') canonical += '-';
        ++i;
    }
    bool digits = false;
    // Commas count only after a first digit and are dropped without a check of group sizes:
    // "1,234.50" becomes "1234.50", and "1,2" becomes "12".
    while (i < text.size() && (Engine::Ascii::IsDigit(text[i]) || (text[i] == ',' && digits))) {
        if (text[i] != ',') canonical += text[i];
        digits = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        canonical += '.';
        ++i;
        while (i < text.size() && Engine::Ascii::IsDigit(text[i])) {
            canonical += text[i++];
            digits = true;
        }
    }
    // A lone "." has no digit, and "1e5" stops at the 'e' with text left over; both give none.
    if (!digits || i != text.size()) return std::nullopt;
    long double value = 0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
    return value;
}

std::any DecimalConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (auto value = TryRead(text)) return *value;
    return DefaultTypeConverter::ConvertFromString(text, type);
}

std::string DecimalConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (const long double* number = std::any_cast<long double>(&value)) {
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *number);
        if (error == std::errc()) return std::string(buffer, end);
    }
    return DefaultTypeConverter::ConvertToString(value, type);
}

// ---- DoubleConverter ----

const std::string& DoubleConverter::DefaultFormat() {
    return RoundTripFormat<double>("G17");
}

std::any DoubleConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (auto value = ReadFloat<double>(text)) return *value;
    return DefaultTypeConverter::ConvertFromString(text, type);
}

std::string DoubleConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (const double* number = std::any_cast<double>(&value))
        return Engine::Numbers::FormatNumber(*number, DefaultFormat());
    return DefaultTypeConverter::ConvertToString(value, type);
}

void DoubleConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    if (type.Id != Engine::Reflection::TypeIdOf<double>())
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    if (auto value = ReadFloat<double>(text)) {
        *static_cast<double*>(storage) = *value;
        return;
    }
    DefaultTypeConverter::ConvertInto(text, type, storage);
}

// ---- SingleConverter ----

const std::string& SingleConverter::DefaultFormat() {
    return RoundTripFormat<float>("G9");
}

std::any SingleConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (auto value = ReadFloat<float>(text)) return *value;
    return DefaultTypeConverter::ConvertFromString(text, type);
}

std::string SingleConverter::ConvertToString(const std::any& value, TypeId type) const {
    // any_cast needs the exact type, so a double held in value does not match and is left to the
    // base class.
    if (const float* number = std::any_cast<float>(&value))
        return Engine::Numbers::FormatNumber(*number, DefaultFormat());
    return DefaultTypeConverter::ConvertToString(value, type);
}

void SingleConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    if (type.Id != Engine::Reflection::TypeIdOf<float>())
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    if (auto value = ReadFloat<float>(text)) {
        *static_cast<float*>(storage) = *value;
        return;
    }
    DefaultTypeConverter::ConvertInto(text, type, storage);
}

// ---- CharConverter ----

std::any CharConverter::ConvertFromString(std::string_view text, TypeId type) const {
    // A lone space is a character in its own right and must not be trimmed away; " a " becomes
    // 'a', while two spaces trim to nothing and go to the base class.
    std::string_view candidate = text.size() >= 2 ? Engine::Ascii::Trim(text) : text;
    if (candidate.size() == 1) return candidate.front();
    return DefaultTypeConverter::ConvertFromString(text, type);
}

std::string CharConverter::ConvertToString(const std::any& value, TypeId type) const {
    // dump adds quotes and escapes, so 'a' is written as three characters; read back, that text is
    // too long for the direct path and goes to the base class.
    if (const char* c = std::any_cast<char>(&value)) return nlohmann::ordered_json(std::string(1, *c)).dump();
    return DefaultTypeConverter::ConvertToString(value, type);
}

// ---- StringConverter ----

std::any StringConverter::ConvertFromString(std::string_view text, TypeId) const {
    return std::string(text);
}

std::string StringConverter::ConvertToString(const std::any& value, TypeId type) const {
    if (!value.has_value()) return {};
    // Trimming serves only the blank test: "  " becomes empty, but " a " keeps its spaces.
    if (const std::string* text = std::any_cast<std::string>(&value))
        return Engine::Ascii::Trim(*text).empty() ? std::string() : *text;
    return DefaultTypeConverter::ConvertToString(value, type);
}

void StringConverter::ConvertInto(std::string_view text, const ValueType& type, void* storage) const {
    if (type.Id != Engine::Reflection::TypeIdOf<std::string>())
        return DefaultTypeConverter::ConvertInto(text, type, storage);
    // assign works on a live object, so storage must already hold a constructed std::string.
    static_cast<std::string*>(storage)->assign(text);
}

}  // namespace Blueprints
