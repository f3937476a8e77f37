#pragma once
// Operations on sequences: the leading run of elements sharing the first
// element's key, an order test, neighbour pairs, a depth-first tree walk that
// reports each node's depth, and loose arguments as a sequence. All but
// IsSortedAscending are lazy.
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::ListUtil {

template <typename T>
struct PrevAndCurrent {
    T Prev;
    T Current;
    bool operator==(const PrevAndCurrent&) const = default;
};

template <typename T>
struct NodeAndLevel {
    T Node;
    int Level = 0;
    bool operator==(const NodeAndLevel&) const = default;
};

namespace detail {

using Collections::Generator;
using Collections::Sequence;

template <typename T, typename K, typename F>
Generator<T> TakeSameOf(Sequence<T> input, F testSame) {
    std::optional<K> firstKey;
    for (const T& element : input) {
        K key = Collections::Call(testSame, element);
        if (!firstKey) {
            firstKey.emplace(std::move(key));
        } else if (Collections::IsAbsent(*firstKey) || Collections::Compare(*firstKey, key) != 0) {
            co_return;  // the element that ends the run is read, not handed out
        }
        co_yield element;
    }
}

template <typename T>
Generator<PrevAndCurrent<T>> PairsOf(Sequence<T> input) {
    T previous{};
    for (const T& element : input) {
        co_yield PrevAndCurrent<T>{previous, element};
        previous = element;
    }
}

// Children: a container, a Sequence, a pointer to a container, or an optional
// one; a null pointer, an absent Sequence or an empty optional means none.
template <typename T, typename C>
void PushChildren(std::vector<NodeAndLevel<T>>& stack, C&& children, int level) {
    using Plain = std::remove_cvref_t<C>;
    if constexpr (Collections::IsOptional<Plain>) {
        if (children) PushChildren(stack, *children, level);
    } else {
        if (Collections::IsAbsentSequence(children)) return;
        std::vector<T> read;  // read whole, then pushed last first so the first child comes next
        Collections::Walk(children, [&](const T& child) { read.push_back(child); });
        for (auto it = read.rbegin(); it != read.rend(); ++it) stack.push_back({*it, level});
    }
}

template <typename T, typename F>
Generator<NodeAndLevel<T>> DepthFirst(T root, F getChildren) {
    std::vector<NodeAndLevel<T>> stack{{root, 0}};
    while (!stack.empty()) {
        const NodeAndLevel<T> top = stack.back();
        stack.pop_back();
        co_yield top;
        // Only when the walk moves past a node are its children asked for.
        PushChildren<T>(stack, Collections::Call(getChildren, top.Node), top.Level + 1);
    }
}

template <typename T>
Generator<T> ItemsOf(std::vector<T> items, bool skipAbsent) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (skipAbsent && Collections::IsAbsent(items[i])) continue;
        co_yield items[i];
    }
}

}  // namespace detail

// Lazily, the leading run of list whose keys (testSame, called once per element
// read) compare equal to the first element's key. An absent first key ends the
// run after the first element. The element that ends the run is read but nothing
// behind it.
template <typename R, typename F>
auto TakeSame(R&& list, F testSame) {
    using T = Collections::ArgumentElement<R>;
    using K = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(list)), testSame] {
        return detail::TakeSameOf<T, K>(input, testSame);
    });
}

// Whether no element sorts before the element before it (equal neighbours pass),
// read in one pass that stops at the first failing pair. The first element is
// compared with nothing; after an absent element no comparison is made; an absent
// element after a present one fails (absent sorts first). An empty list is sorted.
template <typename R>
bool IsSortedAscending(R&& list) {
    using T = Collections::ArgumentElement<R>;
    std::optional<T> previous;
    bool sorted = true;
    Collections::Walk(list, [&](const T& element) {
        if (previous && !Collections::IsAbsent(*previous) && Collections::Compare(element, *previous) < 0)
            return sorted = false;
        previous = element;
        return true;
    });
    return sorted;
}

// Lazily, (element before, element) for every element; the first pairs with the
// default value.
template <typename R>
Collections::Sequence<PrevAndCurrent<Collections::ArgumentElement<R>>> GetPrevAndCurrentPairs(R&& list) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<PrevAndCurrent<T>>::Lazy(
        [input = Collections::AsSequence(std::forward<R>(list))] { return detail::PairsOf<T>(input); });
}

// Lazily, a pre-order depth-first walk from root, children in their given order,
// each one level below its parent. getChildren may answer a container, a Sequence,
// a pointer to a container or an optional one (null, absent or empty: no
// children). Nothing remembers visited nodes: a cycle walks without end.
template <typename T, typename F>
Collections::Sequence<NodeAndLevel<T>> DepthFirstTraversal(T root, F getChildren) {
    return Collections::Sequence<NodeAndLevel<T>>::Lazy(
        [root, getChildren] { return detail::DepthFirst<T>(root, getChildren); });
}

// Lazily, the given items in order: ListUtil::List(1, 2, 3); ListUtil::List<int>().
template <typename T, typename... Rest>
requires(std::convertible_to<Rest, T>&&...) Collections::Sequence<T> List(T first, Rest... rest) {
    return Collections::Sequence<T>::Lazy([items = std::vector<T>{first, static_cast<T>(rest)...}] {
        return detail::ItemsOf<T>(items, false);
    });
}

template <typename T>
Collections::Sequence<T> List() {
    return Collections::Sequence<T>::Lazy([] { return detail::ItemsOf<T>({}, false); });
}

// Lazily, the given items that are not absent, in order.
template <typename T, typename... Rest>
requires(std::convertible_to<Rest, T>&&...) Collections::Sequence<T> NonNull(T first, Rest... rest) {
    return Collections::Sequence<T>::Lazy(
        [items = std::vector<T>{first, static_cast<T>(rest)...}] { return detail::ItemsOf<T>(items, true); });
}

template <typename T>
Collections::Sequence<T> NonNull() {
    return Collections::Sequence<T>::Lazy([] { return detail::ItemsOf<T>({}, true); });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::ListUtil
