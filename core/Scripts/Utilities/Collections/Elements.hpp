#pragma once
// What the toolbox's operations ask of elements, whatever their type:
// - absent: a null pointer (raw or shared), an empty optional or an empty
//   function; a plain value is never absent;
// - the default value: the value-initialised T (nullptr, 0, false, empty);
// - default equality: operator== (pointers compare identity, as references do);
// - ordering and typed equality: through the pointee for pointers, a member
//   CompareTo when the type has one, else the type's own operators;
// - calling a function argument: an empty std::function or null function
//   pointer is a null-reference error.
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Collections {

template <typename T>
struct PointerTraits : std::false_type {};
template <typename T>
struct PointerTraits<T*> : std::true_type {
    using Pointee = T;
};
template <typename T>
struct PointerTraits<std::shared_ptr<T>> : std::true_type {
    using Pointee = T;
};
template <typename T, typename D>
struct PointerTraits<std::unique_ptr<T, D>> : std::true_type {
    using Pointee = T;
};

// Raw and smart pointers: the element types that stand for references.
template <typename T>
inline constexpr bool IsPointerLike = PointerTraits<std::remove_cvref_t<T>>::value;

template <typename T>
struct IsOptionalType : std::false_type {};
template <typename T>
struct IsOptionalType<std::optional<T>> : std::true_type {};
template <typename T>
inline constexpr bool IsOptional = IsOptionalType<std::remove_cvref_t<T>>::value;

template <typename T>
struct IsStdFunctionType : std::false_type {};
template <typename S>
struct IsStdFunctionType<std::function<S>> : std::true_type {};

// Whether values of T can be absent at all.
template <typename T>
inline constexpr bool CanBeAbsent =
    IsPointerLike<T> || IsOptional<T> || IsStdFunctionType<std::remove_cvref_t<T>>::value ||
    std::is_null_pointer_v<std::remove_cvref_t<T>>;

template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (IsPointerLike<T> || IsStdFunctionType<T>::value)
        return !value;
    else if constexpr (IsOptional<T>)
        return !value.has_value();
    else if constexpr (std::is_null_pointer_v<T>)
        return true;
    else
        return false;
}

template <typename T>
T DefaultValue() {
    return T{};
}

template <typename F>
bool IsNullCallable(const F& function) {
    if constexpr (IsStdFunctionType<F>::value || std::is_pointer_v<F> || std::is_member_pointer_v<F>)
        return !function;
    else
        return false;
}

// Calls a function argument; an absent one is a null-reference error.
template <typename F, typename... Args>
decltype(auto) Call(F&& function, Args&&... args) {
    if (IsNullCallable(function)) throw Engine::NullReferenceException();
    return std::invoke(std::forward<F>(function), std::forward<Args>(args)...);
}

namespace detail {

template <typename T>
concept HasCompareTo = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
};

template <typename T>
int CompareValues(const T& a, const T& b) {
    if constexpr (HasCompareTo<T>) {
        const int answer = a.CompareTo(b);
        return answer < 0 ? -1 : (answer > 0 ? 1 : 0);
    } else if constexpr (std::three_way_comparable<T>) {
        const auto order = a <=> b;
        if (order < 0) return -1;
        if (order > 0) return 1;
        return 0;  // equal, equivalent, or (for floats) unordered
    } else {
        if (a < b) return -1;
        if (b < a) return 1;
        return 0;
    }
}

}  // namespace detail

// The element's own comparison with another ("this compared with other"), as a
// negative, zero or positive number. An absent element cannot be asked (a
// null-reference error); an absent other sorts before every present element.
template <typename T>
int CompareTo(const T& self, const T& other) {
    if constexpr (IsPointerLike<T>) {
        if (!self) throw Engine::NullReferenceException();
        if (!other) return 1;
        return detail::CompareValues(*self, *other);
    } else if constexpr (IsOptional<T>) {
        if (!self) throw Engine::NullReferenceException();
        if (!other) return 1;
        return detail::CompareValues(*self, *other);
    } else {
        return detail::CompareValues(self, other);
    }
}

// The default ordering of two elements: absent elements first, then by CompareTo.
template <typename T>
int Compare(const T& a, const T& b) {
    if constexpr (CanBeAbsent<T>) {
        if (IsAbsent(a)) return IsAbsent(b) ? 0 : -1;
        if (IsAbsent(b)) return 1;
    }
    return CompareTo(a, b);
}

// Default equality: operator==, so pointers compare identity.
template <typename T>
bool DefaultEquals(const T& a, const T& b) {
    return a == b;
}

// The element type's own typed equality: pointers compare what they point at;
// an absent element equals only another absent one.
template <typename T>
bool TypedEquals(const T& a, const T& b) {
    if constexpr (IsPointerLike<T> || IsOptional<T>) {
        if (!a || !b) return !a && !b;
        return *a == *b;
    } else {
        return a == b;
    }
}

// A 32-bit hash code: an absent element is 0, an integer of up to 32 bits is its
// own value, a wider integer folds its halves, anything else comes from std::hash.
template <typename T>
std::int32_t HashCode(const T& value) {
    if constexpr (CanBeAbsent<T>) {
        if (IsAbsent(value)) return 0;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32));
    } else if constexpr (std::is_enum_v<T>) {
        return HashCode(static_cast<std::underlying_type_t<T>>(value));
    } else {
        const auto bits = static_cast<std::uint64_t>(std::hash<T>{}(value));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32));
    }
}

}  // namespace Tarnwell::Scripts::Utilities::Collections
