#pragma once
// Conditional adds, membership of several values, position tests and reads with
// a default, and a write at a position that grows the list as needed.
#include <ranges>
#include <utility>

#include "core/Scripts/Utilities/Collections/Containers.hpp"
#include "core/Scripts/Utilities/Collections/Elements.hpp"
#include "core/Scripts/Utilities/Collections/Sequence.hpp"
#include "core/Scripts/Utilities/Extension/ListExtensions.hpp"

namespace Tarnwell::Scripts::Utilities::Extension::CollectionExtensions {

// Adds element unless it is absent; answers whether it added.
template <typename C, typename V>
bool AddNotNull(C& collection, V&& element) {
    if (Collections::IsAbsent(element)) return false;
    Collections::Add(collection, std::forward<V>(element));
    return true;
}

// Adds item unless the collection contains it; answers whether it added.
template <typename C, typename V>
bool AddUnique(C& col, V&& item) {
    if (Collections::Contains(col, item)) return false;
    Collections::Add(col, std::forward<V>(item));
    return true;
}

// Whether source contains every value (true for no values); stops at the first miss.
template <typename C, typename R>
bool ContainsAll(const C& source, R&& values) {
    if (Collections::IsAbsentSequence(values)) throw Collections::NullArgument("source");
    bool all = true;
    Collections::Walk(values, [&](const auto& value) { return all = Collections::Contains(source, value); });
    return all;
}

// Whether source contains at least one value (false for no values); stops at the first hit.
template <typename C, typename R>
bool ContainsAny(const C& source, R&& values) {
    if (Collections::IsAbsentSequence(values)) throw Collections::NullArgument("source");
    bool any = false;
    Collections::Walk(values,
                      [&](const auto& value) { return !(any = Collections::Contains(source, value)); });
    return any;
}

// 0 <= index < count.
template <typename C>
bool HasIndex(const C& list, int index) {
    return index >= 0 && index < Collections::CountOf(list);
}

// The element at index when HasIndex holds (by position for a list, by walking
// for other collections), otherwise defaultVal.
template <typename C>
Collections::ElementOf<C> IndexOrDefault(const C& list, int index, Collections::ElementOf<C> defaultVal) {
    if (!HasIndex(list, index)) return defaultVal;
    if constexpr (std::ranges::random_access_range<const C>) {
        return std::ranges::begin(list)[index];
    } else {
        auto it = std::ranges::begin(list);
        std::ranges::advance(it, index);
        return *it;
    }
}

template <typename C>
Collections::ElementOf<C> IndexOrDefault(const C& list, int index) {
    return IndexOrDefault(list, index, Collections::ElementOf<C>{});
}

// Appends default values until the list has an element at index, then writes val
// over it: it replaces, it does not shift. A negative index is the list's
// out-of-range error.
template <typename L, typename V>
void InsertAtIndex(L& list, int index, V&& val) {
    while (ListExtensions::Count(list) <= index) Collections::Add(list, Collections::ElementOf<L>{});
    Collections::WriteAt(list, index, std::forward<V>(val));
}

}  // namespace Tarnwell::Scripts::Utilities::Extension::CollectionExtensions
