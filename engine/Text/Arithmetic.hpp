#pragma once
// Number rules the kit's platform defines and C++ leaves open or undefined:
// midpoint-to-even rounding, wrapping 32-bit arithmetic (never signed overflow)
// and conversions of floating point to integers that never invoke undefined
// behaviour.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Engine::Numbers {

// Nearest integer, midpoints to the even neighbour (2.5 -> 2, 3.5 -> 4), as a
// floating-point value. Independent of the floating-point rounding mode.
template <std::floating_point T>
T RoundHalfEven(T value) {
    if (!std::isfinite(value)) return value;
    const T floor = std::floor(value);
    const T difference = value - floor;  // exact below 2^52 (2^23 for float); above, value is whole
    if (difference > T(0.5)) return floor + T(1);
    if (difference < T(0.5)) return floor;
    return std::fmod(floor, T(2)) == T(0) ? floor : floor + T(1);
}

// Rounds to `digits` decimals (0..15), midpoints to even, by scaling with the
// power of ten: the value times 10^digits rounded, divided back. Values too
// large to carry decimals come back unchanged.
template <std::floating_point T>
T RoundHalfEven(T value, int digits) {
    if (digits <= 0) return RoundHalfEven(value);
    if (digits > 15) digits = 15;
    const T limit = std::is_same_v<T, float> ? T(1e8) : T(1e16);
    if (!(std::fabs(value) < limit)) return value;
    T power = 1;
    for (int i = 0; i < digits; ++i) power *= T(10);
    return RoundHalfEven(value * power) / power;
}

// Cut toward zero to an integer type, saturating at its bounds; NaN gives 0.
template <std::integral I, std::floating_point T>
I TruncateTo(T value) {
    if (std::isnan(value)) return 0;
    // Bounds as floating-point values: the maximum's successor is a power of two
    // and exact; the minimum is exact for signed types.
    const T upper = std::ldexp(T(1), std::numeric_limits<I>::digits);
    const T lower = std::is_signed_v<I> ? -upper : T(0);
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value <= lower) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

// Nearest integer with midpoints to even, saturating; NaN gives 0.
template <std::integral I, std::floating_point T>
I RoundHalfEvenTo(T value) {
    return TruncateTo<I>(RoundHalfEven(value));
}

inline std::int32_t TruncateToInt32(double value) {
    return TruncateTo<std::int32_t>(value);
}
inline std::int64_t TruncateToInt64(double value) {
    return TruncateTo<std::int64_t>(value);
}
inline std::int32_t RoundToInt32HalfEven(double value) {
    return RoundHalfEvenTo<std::int32_t>(value);
}

// Two's-complement wrapping arithmetic: the low bits of the exact result.
template <std::signed_integral T>
constexpr T WrapAdd(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::signed_integral T>
constexpr T WrapSubtract(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <std::signed_integral T>
constexpr T WrapMultiply(T a, T b) {
    using U = std::make_unsigned_t<T>;
    // Multiply in at least unsigned int so small types do not promote to signed int.
    using Wide = std::conditional_t<(sizeof(U) < sizeof(unsigned)), unsigned, U>;
    return static_cast<T>(
        static_cast<U>(static_cast<Wide>(static_cast<U>(a)) * static_cast<Wide>(static_cast<U>(b))));
}

template <std::signed_integral T>
constexpr T WrapNegate(T a) {
    return WrapSubtract(T(0), a);
}

// Saturating arithmetic: the exact result, clamped to the range of T.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T result{};
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, T b) {
    T result{};
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return result;
}

// The low 8 bits of an integer, as a byte.
template <std::integral T>
constexpr std::uint8_t LowByte(T value) {
    return static_cast<std::uint8_t>(static_cast<std::make_unsigned_t<T>>(value) & 0xFFu);
}

}  // namespace Engine::Numbers
