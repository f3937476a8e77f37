#pragma once
// Operations over sequences: zipping by position (to the shortest or the
// longest input), the Cartesian product, cycling, slicing with a step, and
// conversions to a stack, a queue and a rectangular two-dimensional array.
//
// The zips, Product, Cycle and Slice are lazy: a call records its arguments
// and validates nothing; each enumeration opens its own enumerations of the
// inputs at its first advance. Inputs are anything Collections::AsSequence
// takes (containers, Sequences, pointers to containers). The many-input forms
// take a vector of sequences: IterTools::Zip<int>({a, b, c}).
#include <concepts>
#include <cstdint>
#include <functional>
#include <queue>
#include <stack>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/Array2D.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Utils::IterTools {

namespace detail {

using Collections::Enumerator;
using Collections::Generator;
using Collections::Sequence;

template <typename T>
const T& CurrentOrDefault(const Enumerator<T>& enumerator, bool advanced, const T& fallback) {
    return advanced ? enumerator.Current() : fallback;
}

template <typename R, typename A, typename B, typename F>
Generator<R> ZipTwo(Sequence<A> first, Sequence<B> second, F selector) {
    Enumerator<A> a = first.GetEnumerator();
    Enumerator<B> b = second.GetEnumerator();
    // An input that has ended stops the chain: the inputs after it are not advanced.
    while (a.MoveNext() && b.MoveNext()) co_yield Collections::Call(selector, a.Current(), b.Current());
    b.Dispose();
    a.Dispose();
}

template <typename R, typename A, typename B, typename C, typename F>
Generator<R> ZipThree(Sequence<A> first, Sequence<B> second, Sequence<C> third, F selector) {
    Enumerator<A> a = first.GetEnumerator();
    Enumerator<B> b = second.GetEnumerator();
    Enumerator<C> c = third.GetEnumerator();
    while (a.MoveNext() && b.MoveNext() && c.MoveNext())
        co_yield Collections::Call(selector, a.Current(), b.Current(), c.Current());
    c.Dispose();
    b.Dispose();
    a.Dispose();
}

template <typename R, typename A, typename B, typename F>
Generator<R> ZipLongestTwo(Sequence<A> first, Sequence<B> second, F selector) {
    Enumerator<A> a = first.GetEnumerator();
    Enumerator<B> b = second.GetEnumerator();
    const A noA{};
    const B noB{};
    while (true) {
        // Every input is advanced in every step, also those that have ended.
        const bool hasA = a.MoveNext();
        const bool hasB = b.MoveNext();
        if (!hasA && !hasB) break;
        co_yield Collections::Call(selector, CurrentOrDefault(a, hasA, noA), CurrentOrDefault(b, hasB, noB));
    }
    b.Dispose();
    a.Dispose();
}

template <typename R, typename A, typename B, typename C, typename F>
Generator<R> ZipLongestThree(Sequence<A> first, Sequence<B> second, Sequence<C> third, F selector) {
    Enumerator<A> a = first.GetEnumerator();
    Enumerator<B> b = second.GetEnumerator();
    Enumerator<C> c = third.GetEnumerator();
    const A noA{};
    const B noB{};
    const C noC{};
    while (true) {
        const bool hasA = a.MoveNext();
        const bool hasB = b.MoveNext();
        const bool hasC = c.MoveNext();
        if (!hasA && !hasB && !hasC) break;
        co_yield Collections::Call(selector, CurrentOrDefault(a, hasA, noA), CurrentOrDefault(b, hasB, noB),
                                   CurrentOrDefault(c, hasC, noC));
    }
    c.Dispose();
    b.Dispose();
    a.Dispose();
}

// Opens one enumeration per input, in input order.
template <typename T>
std::vector<Enumerator<T>> GetEnumerators(const std::vector<Sequence<T>>& inputs) {
    std::vector<Enumerator<T>> enumerators;
    enumerators.reserve(inputs.size());
    for (const auto& input : inputs) enumerators.push_back(input.GetEnumerator());
    return enumerators;
}

// Advances every enumeration in order, none skipped, and answers each one's result.
template <typename T>
std::vector<bool> AdvanceAll(std::vector<Enumerator<T>>& enumerators) {
    std::vector<bool> advanced;
    advanced.reserve(enumerators.size());
    for (auto& enumerator : enumerators) advanced.push_back(enumerator.MoveNext());
    return advanced;
}

template <typename T>
void DisposeAll(std::vector<Enumerator<T>>& enumerators) {
    for (auto& enumerator : enumerators) enumerator.Dispose();
}

template <typename T>
Generator<std::vector<T>> ZipMany(std::vector<Sequence<T>> inputs) {
    // With no inputs there is nothing to zip: the result is empty (and not an
    // endless run of empty arrays).
    if (inputs.empty()) co_return;
    std::vector<Enumerator<T>> enumerators = GetEnumerators(inputs);
    while (true) {
        const std::vector<bool> advanced = AdvanceAll(enumerators);
        bool all = true;
        for (bool one : advanced) all = all && one;
        if (!all) break;
        std::vector<T> currents;
        currents.reserve(enumerators.size());
        for (const auto& enumerator : enumerators) currents.push_back(enumerator.Current());
        co_yield currents;
    }
    DisposeAll(enumerators);
}

template <typename T>
Generator<std::vector<T>> ZipLongestMany(std::vector<Sequence<T>> inputs) {
    std::vector<Enumerator<T>> enumerators = GetEnumerators(inputs);
    const T none{};
    while (true) {
        const std::vector<bool> advanced = AdvanceAll(enumerators);
        bool any = false;
        for (bool one : advanced) any = any || one;
        if (!any) break;
        std::vector<T> currents;
        currents.reserve(enumerators.size());
        for (std::size_t i = 0; i < enumerators.size(); ++i)
            currents.push_back(CurrentOrDefault(enumerators[i], advanced[i], none));
        co_yield currents;
    }
    DisposeAll(enumerators);
}

template <typename T>
Generator<std::vector<T>> ProductMany(std::vector<Sequence<T>> inputs) {
    // Every input is read whole, once, in input order, at the first step.
    std::vector<std::vector<T>> lists;
    lists.reserve(inputs.size());
    for (const auto& input : inputs) lists.push_back(input.ToVector());
    if (lists.empty()) {
        co_yield std::vector<T>();
        co_return;
    }
    for (const auto& list : lists)
        if (list.empty()) co_return;
    // Odometer order: the last input varies fastest.
    std::vector<std::size_t> positions(lists.size(), 0);
    while (true) {
        std::vector<T> currents;
        currents.reserve(lists.size());
        for (std::size_t i = 0; i < lists.size(); ++i) currents.push_back(lists[i][positions[i]]);
        co_yield currents;
        std::size_t i = lists.size() - 1;
        while (++positions[i] == lists[i].size()) {
            positions[i] = 0;
            if (i == 0) co_return;
            --i;
        }
    }
}

template <typename T>
Generator<T> CycleOf(Sequence<T> input, int count) {
    if (count == 0) co_return;
    std::vector<T> remembered;
    {
        Enumerator<T> enumerator = input.GetEnumerator();
        while (enumerator.MoveNext()) {
            remembered.push_back(enumerator.Current());
            co_yield remembered.back();
        }
    }
    if (remembered.empty()) co_return;
    while (true) {
        // A negative count repeats without end (it is never counted down, so it
        // cannot wrap round to a positive one).
        if (count > 0 && --count == 0) co_return;
        for (const T& element : remembered) co_yield element;
    }
}

template <typename T>
Generator<T> SliceOf(Sequence<T> input, int start, int stop, int step) {
    Enumerator<T> enumerator = input.GetEnumerator();
    for (std::int64_t position = 0;; ++position) {
        if (!enumerator.MoveNext()) break;
        const T& current = enumerator.Current();
        if (position >= stop) break;  // the element at stop is read but not handed out
        if (position >= start) {
            const std::int64_t distance = position - start;
            const bool selected = step == 0 ? distance == 0 : distance % step == 0;
            if (selected) co_yield current;
        }
    }
    enumerator.Dispose();
}

}  // namespace detail

// One selector result per position while both inputs have elements.
template <typename R1, typename R2, typename F>
requires std::invocable < F&, const Collections::ArgumentElement<R1>
&, const Collections::ArgumentElement<R2>& > auto Zip(R1&& first, R2&& second, F resultSelector) {
    using A = Collections::ArgumentElement<R1>;
    using B = Collections::ArgumentElement<R2>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const A&, const B&>>;
    return Collections::Sequence<R>::Lazy(
        [a = Collections::AsSequence(std::forward<R1>(first)),
         b = Collections::AsSequence(std::forward<R2>(second)),
         resultSelector] { return detail::ZipTwo<R>(a, b, resultSelector); });
}

// One selector result per position while all three inputs have elements.
template <typename R1, typename R2, typename R3, typename F>
requires std::invocable < F&, const Collections::ArgumentElement<R1>
&, const Collections::ArgumentElement<R2>&,
    const Collections::ArgumentElement<R3>& >
        auto Zip(R1&& first, R2&& second, R3&& third, F resultSelector) {
    using A = Collections::ArgumentElement<R1>;
    using B = Collections::ArgumentElement<R2>;
    using C = Collections::ArgumentElement<R3>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const A&, const B&, const C&>>;
    return Collections::Sequence<R>::Lazy(
        [a = Collections::AsSequence(std::forward<R1>(first)),
         b = Collections::AsSequence(std::forward<R2>(second)),
         c = Collections::AsSequence(std::forward<R3>(third)),
         resultSelector] { return detail::ZipThree<R>(a, b, c, resultSelector); });
}

// One new array per position while every input has an element; no inputs: empty.
template <typename T>
Collections::Sequence<std::vector<T>> Zip(std::vector<Collections::Sequence<T>> enumerables) {
    return Collections::Sequence<std::vector<T>>::Lazy(
        [inputs = std::move(enumerables)] { return detail::ZipMany<T>(inputs); });
}

// One selector result per position while any input has an element; ended inputs
// give their type's default value.
template <typename R1, typename R2, typename F>
requires std::invocable < F&, const Collections::ArgumentElement<R1>
&, const Collections::ArgumentElement<R2>& > auto ZipLongest(R1&& first, R2&& second, F resultSelector) {
    using A = Collections::ArgumentElement<R1>;
    using B = Collections::ArgumentElement<R2>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const A&, const B&>>;
    return Collections::Sequence<R>::Lazy(
        [a = Collections::AsSequence(std::forward<R1>(first)),
         b = Collections::AsSequence(std::forward<R2>(second)),
         resultSelector] { return detail::ZipLongestTwo<R>(a, b, resultSelector); });
}

template <typename R1, typename R2, typename R3, typename F>
requires std::invocable < F&, const Collections::ArgumentElement<R1>
&, const Collections::ArgumentElement<R2>&,
    const Collections::ArgumentElement<R3>& >
        auto ZipLongest(R1&& first, R2&& second, R3&& third, F resultSelector) {
    using A = Collections::ArgumentElement<R1>;
    using B = Collections::ArgumentElement<R2>;
    using C = Collections::ArgumentElement<R3>;
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const A&, const B&, const C&>>;
    return Collections::Sequence<R>::Lazy(
        [a = Collections::AsSequence(std::forward<R1>(first)),
         b = Collections::AsSequence(std::forward<R2>(second)),
         c = Collections::AsSequence(std::forward<R3>(third)),
         resultSelector] { return detail::ZipLongestThree<R>(a, b, c, resultSelector); });
}

template <typename T>
Collections::Sequence<std::vector<T>> ZipLongest(std::vector<Collections::Sequence<T>> enumerables) {
    return Collections::Sequence<std::vector<T>>::Lazy(
        [inputs = std::move(enumerables)] { return detail::ZipLongestMany<T>(inputs); });
}

// Every combination of one element per input, the last input varying fastest.
// No inputs: exactly one empty array.
template <typename T>
Collections::Sequence<std::vector<T>> Product(std::vector<Collections::Sequence<T>> enumerables) {
    return Collections::Sequence<std::vector<T>>::Lazy(
        [inputs = std::move(enumerables)] { return detail::ProductMany<T>(inputs); });
}

// The product of repeat copies of one input; a negative repeat fails at the call.
template <typename R>
Collections::Sequence<std::vector<Collections::ArgumentElement<R>>> Product(R&& enumerable, int repeat) {
    using T = Collections::ArgumentElement<R>;
    if (repeat < 0)
        throw Engine::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'count')");
    return Product(std::vector<Collections::Sequence<T>>(
        static_cast<std::size_t>(repeat), Collections::AsSequence(std::forward<R>(enumerable))));
}

// The input's elements count times over (the input itself is read once per
// enumeration); 0 gives nothing; a negative count repeats without end.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> Cycle(R&& enumerable, int count = -1) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(enumerable)),
                                           count] { return detail::CycleOf<T>(input, count); });
}

// The elements at positions start up to but not including stop whose distance
// from start is a multiple of step. Positions count from the first element.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> Slice(R&& enumerable, int start, int stop,
                                                             int step = 1) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(enumerable)),
                                           start, stop,
                                           step] { return detail::SliceOf<T>(input, start, stop, step); });
}

// Every element pushed in input order: the last element ends on top.
template <typename R>
std::stack<Collections::ArgumentElement<R>> ToStack(R&& enumerable) {
    std::stack<Collections::ArgumentElement<R>> stack;
    Collections::Walk(std::forward<R>(enumerable), [&](const auto& element) { stack.push(element); });
    return stack;
}

// Every element enqueued in input order: the first element leaves first.
template <typename R>
std::queue<Collections::ArgumentElement<R>> ToQueue(R&& enumerable) {
    std::queue<Collections::ArgumentElement<R>> queue;
    Collections::Walk(std::forward<R>(enumerable), [&](const auto& element) { queue.push(element); });
    return queue;
}

// Rows × common row length, element [i, j] = source[i][j]. No rows, or rows of
// different lengths, are an invalid operation.
template <typename T>
Engine::Array2D<T> To2DArray(const std::vector<std::vector<T>>& source) {
    const auto notRectangular = [] {
        return Engine::InvalidOperationException("The given jagged array is not rectangular");
    };
    if (source.empty()) throw notRectangular();
    const std::size_t length = source.front().size();
    for (const auto& row : source)
        if (row.size() != length) throw notRectangular();
    Engine::Array2D<T> array(static_cast<int>(source.size()), static_cast<int>(length));
    for (std::size_t i = 0; i < source.size(); ++i)
        for (std::size_t j = 0; j < length; ++j)
            array(static_cast<int>(i), static_cast<int>(j)) = source[i][j];
    return array;
}

}  // namespace Tarnwell::Scripts::Utilities::Utils::IterTools
