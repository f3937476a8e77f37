#pragma once
// A dictionary that enumerates in insertion order: save order of records,
// release lists and debug texts depend on it.
//
// The entries live in one vector; the key index is an open-addressing table of
// (hash, position) slots beside it, so a key is stored once and an insert
// makes no allocation of its own (tables of many thousand records are built
// into these maps at start-up).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
    V& Add(const K& key, V value) { return Add(key, HashOf(key), std::move(value)); }
    // The same with the key's Hash value worked out already (it must be the
    // Hash of key), for a caller that hashed the key to Prefetch its slot.
    V& Add(const K& key, std::size_t hash, V value) { return Insert(key, hash, std::move(value)); }
    // The same taking the key over (it is left as it was when Add throws).
    V& Add(K&& key, std::size_t hash, V value) { return Insert(std::move(key), hash, std::move(value)); }

    // Room for that many entries without growing (a hint).
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        if (NeedsGrowth(count)) Grow(SlotCountFor(count));
    }

    // Entries that fit without growing the entry list.
    std::size_t Capacity() const { return entries_.capacity(); }

    // A hint that a key whose Hash value is `hash` will be added or looked up
    // soon: starts loading its index slot so work done meanwhile hides the
    // memory access. Changes nothing.
    void Prefetch(std::size_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(TagOf(hash))]);
    }

    // Set-or-add: a present key keeps its position and takes the new value.
    V& Set(const K& key, V value) {
        const std::size_t found = Locate(key, HashOf(key));
        if (found != NoPosition) {
            entries_[found].second = std::move(value);
            return entries_[found].second;
        }
        return Add(key, std::move(value));
    }

    // Adds only when absent; answers whether it added.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Add(key, std::move(value));
        return true;
    }

    bool ContainsKey(const K& key) const { return Locate(key, HashOf(key)) != NoPosition; }

    V& At(const K& key) {
        const std::size_t found = Locate(key, HashOf(key));
        if (found == NoPosition) throw KeyNotFoundException();
        return entries_[found].second;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Indexer read that throws for an absent key, as the dictionary does.
    const V& operator[](const K& key) const { return At(key); }

    V* Find(const K& key) {
        const std::size_t found = Locate(key, HashOf(key));
        return found == NoPosition ? nullptr : &entries_[found].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    bool TryGetValue(const K& key, V& out) const {
        const V* value = Find(key);
        if (!value) return false;
        out = *value;
        return true;
    }

    bool Remove(const K& key) {
        const std::size_t position = Locate(key, HashOf(key));
        if (position == NoPosition) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        // Later entries moved down by one: index them anew.
        Rehash(slots_.size());
        return true;
    }

    void Clear() {
        entries_.clear();
        for (Slot& slot : slots_) slot = Slot{};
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
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);
    // A slot is eight bytes, so the index of a large table stays small and
    // grows cheaply: the entry's position, and the high half of its key's
    // mixed hash, from which the home slot follows and against which a probe
    // checks before it compares keys.
    static constexpr std::uint32_t Vacant = 0xFFFFFFFFu;
    static constexpr std::size_t MaxEntries = std::size_t{1} << 31;
    struct Slot {
        std::uint32_t Tag = 0;
        std::uint32_t Position = Vacant;  // Vacant: no entry
    };

    std::size_t HashOf(const K& key) const { return static_cast<std::size_t>(hash_(key)); }

    template <class Key>
    V& Insert(Key&& key, std::size_t hash, V value) {
        if (Locate(key, hash) != NoPosition) throw DuplicateKeyException();
        // Room first: when growing throws, nothing has changed.
        if (NeedsGrowth(entries_.size() + 1)) Grow(SlotCountFor(entries_.size() + 1));
        entries_.emplace_back(std::forward<Key>(key), std::move(value));
        Place(TagOf(hash), entries_.size() - 1);
        return entries_.back().second;
    }

    // The hash's high bits after a multiplicative mix, so keys with regular
    // hashes (small integers) spread.
    static std::uint32_t TagOf(std::size_t hash) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    // The slot a tag starts probing at: its high bits.
    std::size_t Home(std::uint32_t tag) const { return static_cast<std::size_t>(tag >> shift_); }

    // The entry position of a key, or NoPosition.
    std::size_t Locate(const K& key, std::size_t hash) const {
        if (slots_.empty()) return NoPosition;
        const std::uint32_t tag = TagOf(hash);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(tag);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.Position == Vacant) return NoPosition;
            if (slot.Tag == tag && eq_(entries_[slot.Position].first, key)) return slot.Position;
        }
    }

    void Place(std::uint32_t tag, std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Home(tag);
        while (slots_[i].Position != Vacant) i = (i + 1) & mask;
        slots_[i] = Slot{tag, static_cast<std::uint32_t>(position)};
    }

    // At most half the slots are used, so probes stay short.
    bool NeedsGrowth(std::size_t count) const { return count * 2 > slots_.size(); }
    static std::size_t SlotCountFor(std::size_t count) {
        if (count > MaxEntries) throw InvalidOperationException("An ordered map holds at most 2^31 entries.");
        std::size_t slots = 16;
        while (slots < count * 2) slots *= 2;
        return slots;
    }

    void UseSlots(std::size_t slotCount) {
        unsigned bits = 0;
        while ((std::size_t{1} << bits) < slotCount) ++bits;
        shift_ = 32 - bits;
    }

    // A new slot table of slotCount (a power of two) indexing every entry.
    void Rehash(std::size_t slotCount) {
        std::vector<Slot> slots(slotCount);
        slots_.swap(slots);
        UseSlots(slotCount);
        for (std::size_t position = 0; position < entries_.size(); ++position)
            Place(TagOf(HashOf(entries_[position].first)), position);
    }

    // A larger slot table: the tags the slots keep are placed again, so no
    // key is hashed a second time as the map grows.
    void Grow(std::size_t slotCount) {
        std::vector<Slot> old(slotCount);
        slots_.swap(old);
        UseSlots(slotCount);
        for (const Slot& slot : old)
            if (slot.Position != Vacant) Place(slot.Tag, slot.Position);
    }

    std::vector<value_type> entries_;
    std::vector<Slot> slots_;  // empty, or a power of two (at most 2^32) in size
    unsigned shift_ = 32;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Eq eq_;
};

}  // namespace Engine
