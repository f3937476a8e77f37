#pragma once
// Bulk add and remove on a set, a hash set made from several sequences, the first
// element of a hash set, a filter that drops consecutive repeats, position
// lookups on sequences, and a cap on the values taken from each group.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedSet.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::SetExtensions {

// A group of a grouping: its key and its values (a group always holds at least one).
template <typename TKey, typename TValue>
struct Grouping {
    TKey Key;
    std::vector<TValue> Values;
};

namespace detail {

using Collections::Generator;
using Collections::Sequence;

template <typename T>
Generator<T> WithoutRepeats(Sequence<T> input) {
    // The first element is always handed out (a leading run of zeros is kept).
    std::optional<T> previous;
    for (const T& element : input) {
        const bool repeat =
            previous && !Collections::IsAbsent(*previous) && Collections::TypedEquals(element, *previous);
        previous = element;
        if (!repeat) co_yield element;
    }
}

// A group's values: Values of a Grouping-like group, second of a pair.
template <typename G>
const auto& ValuesOf(const G& group) {
    if constexpr (requires { group.Values; })
        return group.Values;
    else
        return group.second;
}

template <typename G, typename V, typename F>
Generator<V> Limited(Sequence<G> groups, F getCountAllowed) {
    for (const G& group : groups) {
        auto values = Collections::AsSequence(&ValuesOf(group)).GetEnumerator();
        if (!values.MoveNext()) throw Engine::EmptySequenceError();
        const int allowed = Collections::Call(getCountAllowed, values.Current());
        for (int taken = 0; taken < allowed; ++taken) {
            if (taken > 0 && !values.MoveNext()) break;
            co_yield values.Current();
        }
    }
}

}  // namespace detail

// Adds every item in order with the set's add; present items stay as they are.
template <typename S, typename R>
void AddRange(S& set, R&& items) {
    if (Collections::IsAbsentSequence(items)) throw Engine::NullReferenceException();
    Collections::Walk(std::forward<R>(items), [&](const auto& item) { Collections::SetAdd(set, item); });
}

// Removes every item in order with the set's remove; missing items are passed over.
template <typename S, typename R>
void RemoveRange(S& set, R&& items) {
    if (Collections::IsAbsentSequence(items)) throw Engine::NullReferenceException();
    Collections::Walk(std::forward<R>(items), [&](const auto& item) { Collections::SetRemove(set, item); });
}

// A new hash set (insertion-ordered) of the union of the sequences, filled
// sequence by sequence. An absent sequence is a null-argument error.
template <typename T>
Engine::OrderedSet<T> MakeHashSet(const std::vector<Collections::Sequence<T>>& lists) {
    Engine::OrderedSet<T> set;
    for (const auto& list : lists) {
        if (list.IsNull()) throw Collections::NullArgument("other");
        for (const T& element : list) set.Add(element);
    }
    return set;
}

template <typename R, typename... Rest>
requires(!Collections::IsSequence<Collections::ArgumentElement<R>>) auto MakeHashSet(R&& first,
                                                                                     Rest&&... rest) {
    using T = Collections::ArgumentElement<R>;
    const std::vector<Collections::Sequence<T>> lists{Collections::AsSequence(std::forward<R>(first)),
                                                      Collections::AsSequence(std::forward<Rest>(rest))...};
    return MakeHashSet(lists);
}

template <typename T>
Engine::OrderedSet<T> MakeHashSet() {
    return {};
}

// The first element the set enumerates; an empty set is the invalid-operation
// error "No elements.".
template <typename S>
Collections::ElementOf<S> First(const S& set) {
    std::optional<Collections::ElementOf<S>> first;
    Collections::Walk(set, [&](const auto& element) {
        first = element;
        return false;
    });
    if (!first) throw Engine::InvalidOperationException("No elements.");
    return *first;
}

// Lazily, list without the elements that equal (by typed equality) the element
// directly before them. The first element always comes through; an element after
// an absent one always comes through, so runs of absent elements stay whole.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> IgnoreRepeats(R&& list) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(list))] {
        return detail::WithoutRepeats<T>(input);
    });
}

// The element at position index; nothing when the sequence ends first or index
// is negative.
template <typename R>
std::optional<Collections::ArgumentElement<R>> EnumerableElementAt(R&& list, int index) {
    std::optional<Collections::ArgumentElement<R>> found;
    if (Collections::IsAbsentSequence(list)) throw Engine::NullReferenceException();
    int position = 0;
    Collections::Walk(list, [&](const auto& element) {
        if (position++ != index) return true;
        found = element;
        return false;
    });
    return found;
}

// The position of the first element that is the very object obj (identity, never
// value equality): for pointer elements the object pointed at, so an absent obj
// matches the first absent element. Plain values are read out as new copies and
// never match. -1 when none is.
template <typename R, typename O>
int EnumerableIndexOf(R&& list, const O& obj) {
    using T = Collections::ArgumentElement<R>;
    if (Collections::IsAbsentSequence(list)) throw Engine::NullReferenceException();
    int position = 0;
    int found = -1;
    if constexpr (Collections::IsPointerLike<T> &&
                  (Collections::IsPointerLike<O> || std::is_null_pointer_v<O>)) {
        const void* wanted = nullptr;
        if constexpr (Collections::IsPointerLike<O>) wanted = obj ? static_cast<const void*>(&*obj) : nullptr;
        Collections::Walk(list, [&](const T& element) {
            const void* address = element ? static_cast<const void*>(&*element) : nullptr;
            if (address == wanted) {
                found = position;
                return false;
            }
            ++position;
            return true;
        });
    } else {
        Collections::Walk(list, [](const auto&) { return true; });  // read through, as a search would
    }
    return found;
}

// Lazily, for each group in order, its first N values, where N is
// getCountAllowed of the group's first value (called once per group, when the walk
// reaches it); none when N is 0 or negative. Groups are Grouping values or
// (key, values) pairs; a group without values is the empty-sequence error.
template <typename R, typename F>
auto LimitGroups(R&& groups, F getCountAllowed) {
    using G = Collections::ArgumentElement<R>;
    using V = Collections::ElementOf<decltype(detail::ValuesOf(std::declval<const G&>()))>;
    return Collections::Sequence<V>::Lazy(
        [input = Collections::AsSequence(std::forward<R>(groups)), getCountAllowed] {
            return detail::Limited<G, V>(input, getCountAllowed);
        });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::SetExtensions
