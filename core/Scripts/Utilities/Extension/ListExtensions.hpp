#pragma once
// Operations on lists and sequences: search by a predicate, add once, add or
// replace, remove the first match, reads with a default, get-or-add, iteration
// with a position, pairwise iteration, the smallest or largest element by a
// measure, the median, an all-equal test, splitting, cloning, and four lazy
// producers (EveryNthElement, Types, EnsureMinLength, NullIndices).
//
// A list is any std::vector-like container; a sequence is anything
// Collections::AsSequence takes. Elements handed to callbacks are copies.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "engine/Core/ArrayPool.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::ListExtensions {

namespace detail {

using Collections::Generator;
using Collections::Sequence;

template <typename R>
void RequirePresent(const R& input, const char* name) {
    if (Collections::IsAbsentSequence(input)) throw Collections::NullArgument(name);
}

template <typename T>
Generator<std::type_index> TypesOf(Sequence<T> input) {
    for (const T& element : input) {
        if constexpr (Collections::IsPointerLike<T>) {
            if (!element) throw Engine::NullReferenceException();
            co_yield std::type_index(typeid(*element));
        } else if constexpr (Collections::IsOptional<T>) {
            if (!element) throw Engine::NullReferenceException();
            co_yield std::type_index(typeid(*element));
        } else {
            co_yield std::type_index(typeid(element));
        }
    }
}

template <typename T>
Generator<T> EveryNth(Sequence<T> input, int n) {
    std::int64_t position = 0;
    for (const T& element : input) {
        const bool selected = n == 0 ? position == 0 : position % n == 0;
        ++position;
        if (selected) co_yield element;
    }
}

template <typename T>
Generator<T> AtLeast(Sequence<T> input, int length) {
    std::int64_t produced = 0;
    {
        Collections::Enumerator<T> enumerator = input.GetEnumerator();
        while (enumerator.MoveNext()) {
            ++produced;
            co_yield enumerator.Current();
        }
    }
    const T fill{};
    for (; produced < length; ++produced) co_yield fill;
}

template <typename T>
Generator<int> AbsentPositions(Sequence<T> input) {
    int position = 0;
    for (const T& element : input) {
        if (Collections::IsAbsent(element)) co_yield position;
        ++position;
    }
}

template <typename T, typename Measure, typename Better>
T BestBy(const auto& list, auto& distanceFunc, Measure start, Better better) {
    T best{};
    Measure bestMeasure = start;
    Collections::Walk(list, [&](const T& element) {
        const auto measure = static_cast<Measure>(Collections::Call(distanceFunc, element));
        // A NaN measure never wins a comparison; an absent best is always replaced.
        if (better(measure, bestMeasure) || Collections::IsAbsent(best)) {
            best = element;
            bestMeasure = measure;
        }
    });
    return best;
}

}  // namespace detail

// Position of the first element for which func is true; -1 when none is. The
// predicate is not called after the first match.
template <typename R, typename F>
int FirstIndex(const R& list, F func) {
    int index = 0;
    int found = -1;
    Collections::Walk(list, [&](const auto& element) {
        if (Collections::Call(func, element)) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

// FirstIndex on any sequence.
template <typename R, typename F>
int IndexOf(R&& list, F test) {
    return FirstIndex(list, std::move(test));
}

// Removes the first match (by position) and answers true; false when none matches.
template <typename L, typename F>
bool RemoveFirst(L& list, F matcher) {
    const int index = FirstIndex(list, std::move(matcher));
    if (index < 0) return false;
    Collections::RemoveAt(list, index);
    return true;
}

// Writes item over the first match; appends it when none matches.
template <typename L, typename V, typename F>
void AddOrReplace(L& list, V&& item, F matcher) {
    const int index = FirstIndex(list, std::move(matcher));
    if (index < 0)
        Collections::Add(list, std::forward<V>(item));
    else
        Collections::WriteAt(list, index, std::forward<V>(item));
}

// The first element whose run-time type is T or derives from it, as a pointer to
// T (a shared one for shared elements); nullptr when none is. Absent elements
// never match.
template <typename T, typename L>
auto FirstOfTypeOrDefault(const L& list) {
    using Element = Collections::ElementOf<L>;
    static_assert(Collections::IsPointerLike<Element>, "FirstOfTypeOrDefault reads lists of pointers");
    if constexpr (std::is_same_v<Element,
                                 std::shared_ptr<typename Collections::PointerTraits<Element>::Pointee>>) {
        std::shared_ptr<T> found;
        Collections::Walk(list, [&](const Element& element) {
            found = std::dynamic_pointer_cast<T>(element);
            return found == nullptr;
        });
        return found;
    } else {
        T* found = nullptr;
        Collections::Walk(list, [&](const Element& element) {
            found = element ? dynamic_cast<T*>(&*element) : nullptr;
            return found == nullptr;
        });
        return found;
    }
}

// The element at index when 0 <= index < count, else the default value. Serves
// lists and arrays alike.
template <typename L>
Collections::ElementOf<L> GetAtIndexOrDefault(const L& list, int index) {
    if (index < 0 || index >= Collections::CountOf(list)) return Collections::ElementOf<L>{};
    return std::ranges::begin(list)[index];
}

// The number of elements: a collection's own count when it keeps one, else one
// enumeration to the end (released afterwards).
template <typename R>
int Count(const R& source) {
    if constexpr (requires { source.Count(); } || std::ranges::sized_range<const R>) {
        return Collections::CountOf(source);
    } else {
        int count = 0;
        Collections::Walk(source, [&](const auto&) { ++count; });
        return count;
    }
}

// Appends entry unless the list already contains it; answers whether it appended.
template <typename L, typename V>
bool AddOnce(L& list, const V& entry) {
    if (Collections::Contains(list, entry)) return false;
    Collections::Add(list, entry);
    return true;
}

// Adds val to the set unless it is absent.
template <typename S, typename V>
void AddNonNull(S& set, const V& val) {
    if (!Collections::IsAbsent(val)) Collections::SetAdd(set, val);
}

// Adds (key, val) with the dictionary's add unless key is absent; a key already
// present is the duplicate-key error. val may be absent.
template <typename M, typename K, typename V>
void AddNonNullKey(M& dict, const K& key, const V& val) {
    if (!Collections::IsAbsent(key)) Collections::AddEntry(dict, key, val);
}

// The value under key; the default value when key is absent or not held.
template <typename M, typename K>
auto GetOrDefault(const M& dictionary, const K& key) {
    using V = std::remove_cvref_t<decltype(*Collections::FindValue(dictionary, key))>;
    if (Collections::IsAbsent(key)) return V{};
    const auto* found = Collections::FindValue(dictionary, key);
    return found ? V(*found) : V{};
}

// The first element for which match is true, if it is not absent; otherwise the
// value of create, appended. For plain values (never absent) create is never
// called: the result is the first match, or the default value when none matches.
template <typename L, typename Match, typename Create>
Collections::ElementOf<L> GetOrAdd(L& list, Match match, Create create) {
    using T = Collections::ElementOf<L>;
    T found{};
    Collections::Walk(list, [&](const T& element) {
        if (!Collections::Call(match, element)) return true;
        found = element;
        return false;
    });
    if (!Collections::IsAbsent(found)) return found;
    T created = Collections::Call(create);
    Collections::Add(list, created);
    return created;
}

// GetOrAdd whose new element is a parameterless construction (a new object for
// shared pointers).
template <typename L, typename Match>
Collections::ElementOf<L> GetOrAdd(L& list, Match match) {
    return GetOrAdd(list, std::move(match),
                    [] { return Collections::NewInstance<Collections::ElementOf<L>>(); });
}

template <typename L, typename F>
void ForEach(const L& list, F action) {
    Collections::Walk(list, [&](const auto& element) { Collections::Call(action, element); });
}

// Calls handler with every element and its position, from 0.
template <typename L, typename F>
void ForEachIndex(const L& list, F handler) {
    int index = 0;
    Collections::Walk(list, [&](const auto& element) { Collections::Call(handler, element, index++); });
}

// Calls zipFunc with the elements of equal position until either input ends;
// right is advanced only when left gave an element. Both are released, right first.
template <typename R1, typename R2, typename F>
void ZipApply(R1&& left, R2&& right, F zipFunc) {
    auto leftEnumerator = Collections::AsSequence(std::forward<R1>(left)).GetEnumerator();
    auto rightEnumerator = Collections::AsSequence(std::forward<R2>(right)).GetEnumerator();
    while (leftEnumerator.MoveNext() && rightEnumerator.MoveNext())
        Collections::Call(zipFunc, leftEnumerator.Current(), rightEnumerator.Current());
    rightEnumerator.Dispose();
    leftEnumerator.Dispose();
}

// The element with the smallest single-precision measure, the first of equals.
// The best element starts as the default value: for pointers the first element is
// always taken; for plain values only a measure below the largest float counts.
template <typename L, typename F>
Collections::ElementOf<L> MinObj(const L& list, F distanceFunc) {
    return detail::BestBy<Collections::ElementOf<L>>(list, distanceFunc, std::numeric_limits<float>::max(),
                                                     [](float a, float b) { return a < b; });
}

// The element with the largest measure, the first of equals: a function giving a
// float measures in single precision, any other in double precision.
template <typename L, typename F>
Collections::ElementOf<L> MaxObj(const L& list, F distanceFunc) {
    using Measure = std::conditional_t<
        std::is_same_v<std::remove_cvref_t<std::invoke_result_t<F&, const Collections::ElementOf<L>&>>,
                       float>,
        float, double>;
    return detail::BestBy<Collections::ElementOf<L>>(list, distanceFunc,
                                                     std::numeric_limits<Measure>::lowest(),
                                                     [](Measure a, Measure b) { return a > b; });
}

// The smallest element itself (not its position), by the element's own
// comparison; the first of equals; the default value for an empty list.
template <typename L>
Collections::ElementOf<L> MinIndex(const L& list) {
    using T = Collections::ElementOf<L>;
    T smallest{};
    bool first = true;
    Collections::Walk(list, [&](const T& element) {
        if (first || Collections::CompareTo(element, smallest) < 0) smallest = element;
        first = false;
    });
    return smallest;
}

// The position of the smallest element by comparer (element first, current
// smallest second), the first of equals; -1 for an empty list. The count is read
// anew before every step.
template <typename L, typename C>
int MinIndex(const L& list, C comparer) {
    if (Collections::CountOf(list) == 0) return -1;
    Collections::ElementOf<L> smallest = Collections::ReadAt(list, 0);
    int result = 0;
    for (int i = 1; i < Collections::CountOf(list); ++i) {
        Collections::ElementOf<L> element = Collections::ReadAt(list, i);
        if (Collections::Call(comparer, element, smallest) < 0) {
            smallest = std::move(element);
            result = i;
        }
    }
    return result;
}

// The element at position count / 2 of the elements in ascending order (the upper
// middle for an even count); the default value for an empty list. With sorted,
// the list is taken to be in order already. The list itself is never reordered:
// the sort runs on a scratch array from the shared pool.
template <typename L>
Collections::ElementOf<L> Median(const L& list, bool sorted = false) {
    using T = Collections::ElementOf<L>;
    const int count = Collections::CountOf(list);
    if (count == 0) return T{};
    if (sorted) return Collections::ReadAt(list, count / 2);
    auto& pool = Engine::ArrayPool<T>::Shared();
    struct Rental {
        Engine::ArrayPool<T>& pool;
        std::vector<T> array;
        ~Rental() { pool.Return(std::move(array)); }
    } rental{pool, pool.Rent(count)};
    std::copy_n(std::ranges::begin(list), count, rental.array.begin());
    std::sort(rental.array.begin(), rental.array.begin() + count,
              [](const T& a, const T& b) { return Collections::Compare(a, b) < 0; });
    return rental.array[static_cast<std::size_t>(count / 2)];
}

// (true, first element) when the sequence is not empty and every element equals
// the first by default equality; otherwise (false, default value).
template <typename R>
std::pair<bool, Collections::ArgumentElement<R>> AllSame(const R& set) {
    using T = Collections::ArgumentElement<R>;
    detail::RequirePresent(set, "source");
    const auto check = [](const std::vector<T>& items) -> std::pair<bool, T> {
        if (items.empty()) return {false, T{}};
        for (const T& item : items)
            if (!Collections::DefaultEquals(item, items.front())) return {false, T{}};
        return {true, items.front()};
    };
    if constexpr (std::is_same_v<R, std::vector<T>>) {
        return check(set);  // an array is tested in place
    } else {
        std::vector<T> items;
        Collections::Walk(set, [&](const T& element) { items.push_back(element); });
        return check(items);
    }
}

// The element at a position drawn from the caller's generator in [0, count):
// an object with Range(min, maxExclusive) (such as Engine::RandomSource) or a
// standard random bit generator. An empty list is the out-of-range error.
template <typename L, typename G>
Collections::ElementOf<L> Random(const L& list, G& random) {
    const int count = Collections::CountOf(list);
    int index = 0;
    if constexpr (requires {
                      { random.Range(0, count) } -> std::convertible_to<int>;
                  }) {
        index = random.Range(0, count);
    } else {
        if (count == 0) throw Collections::IndexOutOfListRange();
        index = std::uniform_int_distribution<int>(0, count - 1)(random);
    }
    return Collections::ReadAt(list, index);
}

// A new list of each element's Clone(), converted back to the element type. An
// absent element is a null-reference error; a clone of another type an
// invalid-cast error.
template <typename L>
std::vector<Collections::ArgumentElement<L>> Clone(const L& listToClone) {
    using T = Collections::ArgumentElement<L>;
    detail::RequirePresent(listToClone, "source");
    std::vector<T> clones;
    Collections::Walk(listToClone, [&](const T& element) {
        if constexpr (Collections::IsPointerLike<T>) {
            if (!element) throw Engine::NullReferenceException();
            auto clone = element->Clone();
            if constexpr (std::is_convertible_v<decltype(clone), T>) {
                clones.push_back(std::move(clone));
            } else {
                using Pointee = typename Collections::PointerTraits<T>::Pointee;
                auto converted = std::dynamic_pointer_cast<Pointee>(clone);
                if (clone && !converted) throw Engine::InvalidCastException();
                clones.push_back(std::move(converted));
            }
        } else {
            clones.push_back(static_cast<T>(element.Clone()));
        }
    });
    return clones;
}

// (elements for which predicate is true, the others), both in input order.
template <typename R, typename F>
std::pair<std::vector<Collections::ArgumentElement<R>>, std::vector<Collections::ArgumentElement<R>>>
SplitOnPredicate(R&& list, F predicate) {
    using T = Collections::ArgumentElement<R>;
    std::pair<std::vector<T>, std::vector<T>> split;
    Collections::Walk(list, [&](const T& element) {
        (Collections::Call(predicate, element) ? split.first : split.second).push_back(element);
    });
    return split;
}

// Lazily, the run-time type of each element (through pointers: the object's own
// type); an absent element is a null-reference error when reached.
template <typename R>
Collections::Sequence<std::type_index> Types(R&& set) {
    using T = Collections::ArgumentElement<R>;
    detail::RequirePresent(set, "source");
    return Collections::Sequence<std::type_index>::Lazy(
        [input = Collections::AsSequence(std::forward<R>(set))] { return detail::TypesOf<T>(input); });
}

// Lazily, the elements whose position is a multiple of n (truncating remainder:
// a negative n selects as its absolute value; 0 keeps only the first element).
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> EveryNthElement(R&& list, int n) {
    using T = Collections::ArgumentElement<R>;
    detail::RequirePresent(list, "source");
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(list)), n] {
        return detail::EveryNth<T>(input, n);
    });
}

// Lazily, the input's elements, then default values until at least len elements
// have been produced.
template <typename R>
Collections::Sequence<Collections::ArgumentElement<R>> EnsureMinLength(R&& list, int len) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<T>::Lazy([input = Collections::AsSequence(std::forward<R>(list)), len] {
        return detail::AtLeast<T>(input, len);
    });
}

// Lazily, the positions of the absent elements, ascending.
template <typename R>
Collections::Sequence<int> NullIndices(R&& list) {
    using T = Collections::ArgumentElement<R>;
    return Collections::Sequence<int>::Lazy([input = Collections::AsSequence(std::forward<R>(list))] {
        return detail::AbsentPositions<T>(input);
    });
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::ListExtensions
