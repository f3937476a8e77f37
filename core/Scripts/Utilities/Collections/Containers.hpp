#pragma once
// The collection interfaces the toolbox works through, over the containers a
// caller may hand it: lists (std::vector, std::deque and the like), sets
// (Engine::OrderedSet, std sets), dictionaries (Engine::OrderedMap, std maps),
// stacks and queues (std::stack, std::queue). Where a standard container would
// not raise the platform's error by itself (a read out of range, a duplicate
// key, a dequeue from an empty queue), these raise it explicitly.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Collections {

inline Engine::ArgumentOutOfRangeException IndexOutOfListRange() {
    return Engine::ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
        "'index')");
}

inline Engine::ArgumentNullException NullArgument(const char* name) {
    return Engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// The number of elements of a collection that keeps its count.
template <typename C>
int CountOf(const C& collection) {
    if constexpr (requires { collection.Count(); })
        return static_cast<int>(collection.Count());
    else
        return static_cast<int>(std::ranges::size(collection));
}

// A list's element at a position; out of range is the list's out-of-range error.
template <typename L>
decltype(auto) ReadAt(L& list, int index) {
    if (index < 0 || index >= CountOf(list)) throw IndexOutOfListRange();
    return std::ranges::begin(list)[index];
}

// Writes over the element at a position; out of range is the list's error.
template <typename L, typename V>
void WriteAt(L& list, int index, V&& value) {
    if (index < 0 || index >= CountOf(list)) throw IndexOutOfListRange();
    std::ranges::begin(list)[index] = std::forward<V>(value);
}

template <typename L, typename V>
void InsertAt(L& list, int index, V&& value) {
    if (index < 0 || index > CountOf(list)) throw IndexOutOfListRange();
    list.insert(std::ranges::begin(list) + index, std::forward<V>(value));
}

template <typename L>
void RemoveAt(L& list, int index) {
    if (index < 0 || index >= CountOf(list)) throw IndexOutOfListRange();
    list.erase(std::ranges::begin(list) + index);
}

// The collection's add: append to a list, add to a set.
template <typename C, typename V>
void Add(C& collection, V&& value) {
    if constexpr (requires { collection.Add(std::forward<V>(value)); })
        collection.Add(std::forward<V>(value));
    else if constexpr (requires { collection.push_back(std::forward<V>(value)); })
        collection.push_back(std::forward<V>(value));
    else
        collection.insert(std::forward<V>(value));
}

// The collection's own contains test, by default equality.
template <typename C, typename V>
bool Contains(const C& collection, const V& value) {
    if constexpr (requires { collection.Contains(value); })
        return collection.Contains(value);
    else if constexpr (requires { collection.contains(value); })
        return collection.contains(value);
    else
        return std::ranges::any_of(collection,
                                   [&](const auto& element) { return DefaultEquals(element, value); });
}

// A set's add, answering whether the element was new.
template <typename S, typename V>
bool SetAdd(S& set, const V& value) {
    if constexpr (requires {
                      { set.Add(value) } -> std::same_as<bool>;
                  })
        return set.Add(value);
    else
        return set.insert(value).second;
}

// A set's remove, answering whether the element was there.
template <typename S, typename V>
bool SetRemove(S& set, const V& value) {
    if constexpr (requires {
                      { set.Remove(value) } -> std::same_as<bool>;
                  })
        return set.Remove(value);
    else
        return set.erase(value) > 0;
}

template <typename M, typename K>
bool ContainsKey(const M& map, const K& key) {
    if constexpr (requires { map.ContainsKey(key); })
        return map.ContainsKey(key);
    else
        return map.find(key) != map.end();
}

// The value under a key, or nullptr.
template <typename M, typename K>
auto FindValue(M& map, const K& key) {
    if constexpr (requires { map.Find(key); }) {
        return map.Find(key);
    } else {
        auto found = map.find(key);
        return found == map.end() ? nullptr : std::addressof(found->second);
    }
}

// The dictionary's add: a key already present is the duplicate-key error and the
// old entry stays.
template <typename M, typename K, typename V>
void AddEntry(M& map, K&& key, V&& value) {
    if constexpr (requires { map.Add(std::forward<K>(key), std::forward<V>(value)); }) {
        map.Add(std::forward<K>(key), std::forward<V>(value));
    } else {
        if (ContainsKey(map, key)) throw Engine::DuplicateKeyException();
        map.emplace(std::forward<K>(key), std::forward<V>(value));
    }
}

// The queue's dequeue; an empty queue is the invalid-operation error "Queue empty.".
template <typename Q>
auto Dequeue(Q& queue) {
    if (queue.empty()) throw Engine::InvalidOperationException("Queue empty.");
    auto element = std::move(queue.front());
    queue.pop();
    return element;
}

// A new instance made by parameterless construction: a new object for a shared
// pointer, the value-initialised value otherwise.
template <typename T>
T NewInstance() {
    if constexpr (IsPointerLike<T>) {
        static_assert(std::is_same_v<T, std::shared_ptr<typename PointerTraits<T>::Pointee>>,
                      "new instances of reference elements are made as std::shared_ptr");
        return std::make_shared<typename PointerTraits<T>::Pointee>();
    } else {
        return T{};
    }
}

}  // namespace Tarnwell::Scripts::Utilities::Collections
