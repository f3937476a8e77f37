#pragma once
// Culture-free reading of numbers and booleans from text (table cells, remote
// values, stored texts). Every reader answers no value instead of throwing.
//
// - Integers: optional surrounding white space, an optional leading sign,
//   decimal digits. A value outside the type fails; so does "-1" for an
//   unsigned type ("-0" is 0).
// - Floating point: optional surrounding white space, an optional sign, digits
//   with "," thousands separators after the first digit ("1,000" is 1000), an
//   optional "." and fraction, an optional exponent ("e" or "E", sign, digits).
//   "Infinity" and "NaN" (any letter case, signed) are read too. A value past
//   the type's range is infinity; a float is rounded once, from the decimal text.
// - Booleans: "true" or "false" in any letter case, with white space or NUL
//   characters around it.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::Numbers {

template <std::integral T>
requires(!std::same_as<T, bool>) std::optional<T> TryParseInteger(std::string_view text);

inline std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    return TryParseInteger<std::int32_t>(text);
}
inline std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParseInteger<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Engine::Numbers
