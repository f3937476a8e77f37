/*
 * Keeps the elements in a vector, which gives the order, and maps each one to its position there
 * through a hash index, which answers lookups. Add, Remove and Clear change both together, so
 * index_[items_[i]] == i holds between calls. Elements are handed out read-only, since changing
 * one in place would leave the index holding the old key.
 */
#pragma once
// A hash set that enumerates in insertion order.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace Engine {

template <typename T, typename Hash = std::hash<T>, typename Eq = std::equal_to<T>>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const auto& item : items) Add(item);
    }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // Adds when absent; answers whether it added, as a set does.
    bool Add(const T& item) {
        if (index_.find(item) != index_.end()) return false;
        index_.emplace(item, items_.size());
        items_.push_back(item);
        return true;
    }

    bool Contains(const T& item) const { return index_.find(item) != index_.end(); }

    bool Remove(const T& item) {
        auto found = index_.find(item);
        if (found == index_.end()) return false;
        const std::size_t position = found->second;
        index_.erase(found);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
        // Erasing moved the later elements down one place, so their positions are rewritten,
        // making removal linear. Removing b from [a, b, c] leaves [a, c] and resets c from 2 to 1.
        for (std::size_t i = position; i < items_.size(); ++i) index_[items_[i]] = i;
        return true;
    }

    void Clear() {
        items_.clear();
        index_.clear();
    }

    const T& At(std::size_t position) const { return items_.at(position); }
    const std::vector<T>& Items() const { return items_; }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Order counts: {1, 2} and {2, 1} compare unequal.
    bool operator==(const OrderedSet& other) const { return items_ == other.items_; }

private:
    std::vector<T> items_;
    std::unordered_map<T, std::size_t, Hash, Eq> index_;
};

}  // namespace Engine
