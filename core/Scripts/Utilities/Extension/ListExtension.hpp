#pragma once
// Random choices from sequences and lists, random lists of integers, shuffles,
// a search that reports both the element and its position, and an insert at a
// position that falls back to appending.
//
// Draws come from the engine random source (Engine::Random), so a test that
// seeds it or installs its own source controls every pick. Shuffles give each
// element a fresh random GUID and stable-sort by it, anew on every enumeration.
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Core/Random.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::ListExtension {

namespace detail {

using Collections::Generator;
using Collections::Sequence;

// Reads the whole input, keys every element, stable-sorts by key, hands them out.
template <typename T, typename Key, typename MakeKey>
Generator<T> ShuffledBy(Sequence<T> input, MakeKey makeKey) {
    std::vector<std::pair<Key, T>> keyed;
    for (const T& element : input) keyed.emplace_back(Key{}, element);
    for (auto& entry : keyed) entry.first = makeKey();
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed) co_yield entry.second;
}

template <typename T>
Generator<T> FirstOf(Sequence<T> shuffled, int count) {
    if (count <= 0) co_return;
    int taken = 0;
    Collections::Enumerator<T> enumerator = shuffled.GetEnumerator();
    while (taken < count && enumerator.MoveNext()) {
        ++taken;
        co_yield enumerator.Current();
    }
}

}  // namespace detail

// The elements of source in a random order: a new random GUID per element, per
// enumeration, compared as values. An absent source is a null-argument error.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> ShuffleSource(R&& source) {
    using T = Collections::ArgumentElement<R>;
    if (Collections::IsAbsentSequence(source)) throw Collections::NullArgument("source");
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(source))] {
        return detail::ShuffledBy<T, Engine::Guid>(input, [] { return Engine::Guid::NewGuid(); });
    });
}

// The first count elements of a fresh shuffle of source: all of them when count
// is at least the length, none when it is 0 or negative (then source is not read).
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> PickRandom(R&& source, int count) {
    using T = Collections::ArgumentElement<R>;
    Collections::Sequence<T> shuffled = ShuffleSource(std::forward<R>(source));
    return Collections::Sequence<T>::Lazy([shuffled, count] { return detail::FirstOf<T>(shuffled, count); });
}

// One element chosen at random (the whole of source is read and shuffled). An
// empty source is the empty-sequence error.
template <typename R>
Collections::ArgumentElement<R> PickRandom(R&& source) {
    auto picked = PickRandom(std::forward<R>(source), 1).GetEnumerator();
    if (!picked.MoveNext()) throw Engine::EmptySequenceError();
    return picked.Current();
}

// The element at a position drawn from the engine in [0, count). An empty list
// is the list's out-of-range error.
template <typename L>
Collections::ElementOf<L> RandomElement(const L& list) {
    const int index = Engine::Random::Range(0, Collections::CountOf(list));
    return Collections::ReadAt(list, index);
}

// amount elements from distinct positions of seedData, in the order drawn (a
// used position is drawn again); empty when amount < 1. Asking for more
// elements than seedData holds is an out-of-range error, raised before any draw.
template <typename L>
std::vector<Collections::ElementOf<L>> GetListRandom(const L& seedData, int amount) {
    std::vector<Collections::ElementOf<L>> result;
    if (amount < 1) return result;
    if (amount > Collections::CountOf(seedData))
        throw Engine::ArgumentOutOfRangeException(
            "amount must not exceed the number of elements of seedData. (Parameter 'amount')");
    std::unordered_set<int> used;
    while (static_cast<int>(result.size()) < amount) {
        const int index = Engine::Random::Range(0, Collections::CountOf(seedData));
        if (!used.insert(index).second) continue;
        result.push_back(Collections::ReadAt(seedData, index));
    }
    return result;
}

// amount independent engine draws in [rangeMin, rangeMax); empty when amount < 1.
// obj is never read: the call reads like a member of any object.
template <typename Obj>
std::vector<int> GetRandomListInt(const Obj& obj, int amount, int rangeMin = 0, int rangeMax = 100) {
    (void)obj;
    std::vector<int> values;
    for (int i = 0; i < amount; ++i) values.push_back(Engine::Random::Range(rangeMin, rangeMax));
    return values;
}

// Inserts item at index when 0 <= index < count; otherwise appends it.
template <typename L, typename V>
void TryInsert(L& list, V&& item, int index) {
    if (index < 0 || index >= Collections::CountOf(list))
        Collections::Add(list, std::forward<V>(item));
    else
        Collections::InsertAt(list, index, std::forward<V>(item));
}

// True with the first element that satisfies predicate and its position; false
// with the default value and the number of elements examined (the length of
// source, not -1). An absent source or predicate is a null-argument error naming
// it, source tested first.
template <typename R, typename F>
bool TryGetItem(R&& source, F predicate, Collections::ArgumentElement<R>& item, int& index) {
    using T = Collections::ArgumentElement<R>;
    if (Collections::IsAbsentSequence(source)) throw Collections::NullArgument("source");
    if (Collections::IsNullCallable(predicate)) throw Collections::NullArgument("predicate");
    index = 0;
    bool found = false;
    Collections::Walk(source, [&](const T& element) {
        if (Collections::Call(predicate, element)) {
            item = element;
            found = true;
            return false;
        }
        ++index;
        return true;
    });
    if (!found) item = T{};
    return found;
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::ListExtension
