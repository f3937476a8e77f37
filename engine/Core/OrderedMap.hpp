#pragma once
// A dictionary that enumerates in insertion order: save order of records,
// release lists and debug texts depend on it.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"

namespace Engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Add(item.first, item.second);
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Adds a new key; a present key is the duplicate-key error.
    V& Add(const K& key, V value) {
        if (!index_.emplace(key, entries_.size()).second) throw DuplicateKeyException();
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    // Room for that many entries without growing (a hint).
    void Reserve(std::size_t count) {
        index_.reserve(count);
        entries_.reserve(count);
    }

    // Set-or-add: a present key keeps its position and takes the new value.
    V& Set(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return entries_[found->second].second;
        }
        return Add(key, std::move(value));
    }

    // Adds only when absent; answers whether it added.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Add(key, std::move(value));
        return true;
    }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

    V& At(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) throw KeyNotFoundException();
        return entries_[found->second].second;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Indexer read that throws for an absent key, as the dictionary does.
    const V& operator[](const K& key) const { return At(key); }

    V* Find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    bool TryGetValue(const K& key, V& out) const {
        const V* value = Find(key);
        if (!value) return false;
        out = *value;
        return true;
    }

    bool Remove(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // Position-based access, in insertion order.
    value_type& EntryAt(std::size_t position) { return entries_.at(position); }
    const value_type& EntryAt(std::size_t position) const { return entries_.at(position); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

}  // namespace Engine
