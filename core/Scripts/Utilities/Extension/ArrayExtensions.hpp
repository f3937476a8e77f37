#pragma once
// Operations on arrays (std::vector): element-wise equality and hash code,
// visiting every element, picking by score, the smallest element, and two lazy
// walks (a two-dimensional array row by row, and a rise-then-fall order).
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "core/Scripts/Utilities/Extension/ListExtensions.hpp"
#include "engine/Core/Array2D.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::ArrayExtensions {

namespace detail {

template <typename T>
Collections::Generator<T> RowByRow(std::shared_ptr<const Engine::Array2D<T>> array) {
    for (int i = 0; i < array->GetLength(0); ++i)
        for (int j = 0; j < array->GetLength(1); ++j) {
            const T element = (*array)(i, j);
            co_yield element;
        }
}

template <typename T>
Collections::Generator<T> RiseThenFall(std::shared_ptr<const std::vector<T>> array) {
    // Read by position while the enumeration runs, so changes made meanwhile are seen.
    for (std::size_t i = 0; i < array->size(); i += 2) {
        const T element = (*array)[i];
        co_yield element;
    }
    const std::size_t n = array->size();
    if (n < 2) co_return;
    for (std::size_t i = n - (n % 2) - 1;; i -= 2) {
        if (i < array->size()) {
            const T element = (*array)[i];
            co_yield element;
        }
        if (i < 2) break;
    }
}

}  // namespace detail

// Same length and every pair at the same position equal by default equality;
// stops at the first unequal pair.
template <typename T>
bool ArrayEquals(const std::vector<T>& array, const std::vector<T>& otherArray) {
    if (array.size() != otherArray.size()) return false;
    for (std::size_t i = 0; i < array.size(); ++i)
        if (!Collections::DefaultEquals(array[i], otherArray[i])) return false;
    return true;
}

// h = length; then h = h * 314159 + the element's hash code for each element, in
// wrapping 32-bit arithmetic (an absent element hashes to 0).
template <typename T>
std::int32_t GetArrayHashCode(const std::vector<T>& array) {
    auto hash = static_cast<std::uint32_t>(array.size());
    for (const T& element : array)
        hash = hash * 314159u + static_cast<std::uint32_t>(Collections::HashCode(element));
    return static_cast<std::int32_t>(hash);
}

template <typename T, typename F>
void ForEach(const std::vector<T>& enumeration, F action) {
    ListExtensions::ForEach(enumeration, std::move(action));
}

template <typename T, typename F>
void ForEachIndex(const std::vector<T>& array, F handler) {
    ListExtensions::ForEachIndex(array, std::move(handler));
}

// The element with the largest score, the first of equals (float scores in
// single precision, others in double); the default value for an empty array.
template <typename T, typename F>
T MaxObj(const std::vector<T>& array, F distanceFunc) {
    return ListExtensions::MaxObj(array, std::move(distanceFunc));
}

// The element with the smallest single-precision score, the first of equals.
template <typename T, typename F>
T MinObj(const std::vector<T>& enumeration, F distanceFunc) {
    return ListExtensions::MinObj(enumeration, std::move(distanceFunc));
}

// The smallest element itself (not its position), by the element's own
// comparison; the first of equals; the default value for an empty array.
template <typename T>
T MinIndex(const std::vector<T>& array) {
    int position = -1;
    T smallest{};
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (position < 0 || Collections::CompareTo(array[i], smallest) < 0) {
            smallest = array[i];
            position = static_cast<int>(i);
        }
    }
    return smallest;
}

// Lazily, every element, first index outer, second inner, both ascending. A viewed
// array (an lvalue) must outlive the sequence; a moved-in one is owned.
template <typename A>
auto XYIter(A&& array) {
    using T = std::remove_cvref_t<decltype(array(0, 0))>;
    return Collections::Sequence<T>::Lazy(
        [held = Collections::detail::Hold(std::forward<A>(array))] { return detail::RowByRow<T>(held); });
}

// Lazily, the elements at even positions ascending, then those at odd positions
// descending: a b c d e gives a c e d b.
template <typename A>
auto CurveOrder(A&& listToOrder) {
    using T = typename std::remove_cvref_t<A>::value_type;
    return Collections::Sequence<T>::Lazy([held = Collections::detail::Hold(std::forward<A>(listToOrder))] {
        return detail::RiseThenFall<T>(held);
    });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::ArrayExtensions
