#pragma once
// Culture-free number texts ("." decimal point, "," group separator), in the
// forms the kit's texts and stored values use.
//
// Default texts (ToText): booleans "True"/"False"; integers in plain decimal;
// floating point in the shortest text that reads back to the same value, taken
// from the value's own precision (0.1f gives "0.1", never the widened double),
// in exponent form ("1E+17", "1E-05") when the integer part would need more
// than 17 digits (9 for float) and more than the text's own digits, or the
// value is below 0.0001; "NaN", "Infinity", "-Infinity"; negative zero "-0".
//
// Format strings (FormatNumber), one letter and an optional precision 0..99:
//   D[n]   integers: at least n digits ("D3": 007)
//   X[n]   integers: upper-case hexadecimal, at least n digits ("X2": 0A; a
//          negative value shows its two's complement); x[n] lower case
//   N[n]   "," group separators, n decimals (default 2) ("N0": 1,235)
//   F[n]   n decimals (default 2), no separators
//   E[n]   d.ddddddE+ddd with n decimals (default 6); e[n] lower case
//   P[n]   times 100, n decimals (default 2), then " %"
//   C[n]   "¤" and the "N" form; negative values in parentheses
//   G[n]   n significant digits, trailing zeros dropped, exponent form when
//          shorter ("G9", "G17"); "G" alone is the default text
//   R      the default text (shortest round trip)
// Floating-point values are rounded to the nearest representable text, exact
// midpoints to even.
// Anything else is a custom format of '0' (digit or zero), '#' (digit if any),
// '.' (decimal point, shown only when decimals follow: "0." gives "5"), ','
// (group separators between digit placeholders, or divide by 1000 each when
// just before the point), '%' (times 100), '\' quoting one character, '...' or
// "..." literals, and ';' between positive, negative and zero sections. Custom
// formats first take 15 significant digits of a double (7 of a float) and round
// midpoints away from zero ("0.0" gives 0.15 as "0.2"). Other characters are
// copied. A bad standard format throws FormatException.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Numbers {

inline std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(float value);
std::string ToText(double value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToText(T value) {
    return std::to_string(value);
}

std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format, int bits = 64);
std::string FormatNumber(std::uint64_t value, std::string_view format);
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> &&
         !std::same_as<T, std::uint64_t>) std::string FormatNumber(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>) {
        // The width keeps "X" of a negative value to the type's own digits.
        return FormatNumber(static_cast<std::int64_t>(value), format, static_cast<int>(sizeof(T) * 8));
    } else {
        return FormatNumber(static_cast<std::uint64_t>(value), format);
    }
}

// "N<decimals>": group separators and a fixed number of decimals.
inline std::string FormatGrouped(double value, int decimals = 0) {
    return FormatNumber(value, "N" + std::to_string(decimals));
}

}  // namespace Engine::Numbers
