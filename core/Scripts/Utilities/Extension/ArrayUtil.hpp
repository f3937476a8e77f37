#pragma once
// Arrays of new instances, the last element of an array, and reading or filling
// one line of a two-dimensional array. The X operations fix the first position
// and run over the second; the Y operations fix the second and run over the first.
#include <memory>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/Array2D.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::ArrayUtil {

namespace detail {

// dimension 0: [fixed, i] for every i; dimension 1: [i, fixed]. Each element is
// read only when asked for, so writes made between steps are seen.
template <typename T>
Collections::Generator<T> Line(std::shared_ptr<const Engine::Array2D<T>> array, int fixed, int runDimension) {
    for (int i = 0; i < array->GetLength(runDimension); ++i) {
        const T element = runDimension == 1 ? (*array)(fixed, i) : (*array)(i, fixed);
        co_yield element;
    }
}

}  // namespace detail

// count new instances (a new object each for shared pointers); a negative count
// is an out-of-range error.
template <typename T>
std::vector<T> MakeNew(int count) {
    if (count < 0)
        throw Engine::ArgumentOutOfRangeException(
            "Arithmetic operation resulted in an overflow. (Parameter 'count')");
    std::vector<T> array;
    array.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) array.push_back(Collections::NewInstance<T>());
    return array;
}

// The element at position length - 1: the last element, not the one before it.
// An empty array is an index-out-of-range error.
template <typename T>
const T& SecondLast(const std::vector<T>& array) {
    if (array.empty()) throw Engine::IndexOutOfRangeException();
    return array.back();
}

// Lazily, the elements [x, i] for every i of the second dimension. A viewed array
// (an lvalue) must outlive the sequence; a moved-in one is owned. A bad x fails at
// the first step, not at the call.
template <typename A>
auto ValuesAtX(A&& array, int x) {
    using T = std::remove_cvref_t<decltype(array(0, 0))>;
    return Collections::Sequence<T>::Lazy([held = Collections::detail::Hold(std::forward<A>(array)), x] {
        return detail::Line<T>(held, x, 1);
    });
}

// Lazily, the elements [i, y] for every i of the first dimension.
template <typename A>
auto ValuesAtY(A&& array, int y) {
    using T = std::remove_cvref_t<decltype(array(0, 0))>;
    return Collections::Sequence<T>::Lazy([held = Collections::detail::Hold(std::forward<A>(array)), y] {
        return detail::Line<T>(held, y, 0);
    });
}

// Writes val into every [x, i], increasing i.
template <typename T, typename V>
void SetValuesAtX(Engine::Array2D<T>& array, int x, const V& val) {
    for (int i = 0; i < array.GetLength(1); ++i) array(x, i) = val;
}

// Writes val into every [i, y], increasing i.
template <typename T, typename V>
void SetValuesAtY(Engine::Array2D<T>& array, int y, const V& val) {
    for (int i = 0; i < array.GetLength(0); ++i) array(i, y) = val;
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::ArrayUtil
