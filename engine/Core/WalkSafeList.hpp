#pragma once
// A list of entries that the code called while walking it may change: an
// entry may be added or removed (the one being visited, a later one, all of
// them) in the middle of a walk, and a walk may start another walk of the same
// list. Serves the frame systems' registries (animated components, playing
// directors) and the subjects' handler lists.
//
// What a walk sees:
//   - the entries present when it began, in the order they were added;
//   - not an entry added meanwhile: it waits for the next walk (a walk begun
//     inside this one, after the add, does see it);
//   - not an entry removed meanwhile, nor one the list's IsStale says is
//     stale (its owner destroyed): both are skipped.
// An exception thrown by the visit leaves the walk and reaches its caller; the
// list stays sound.
//
// Removed and stale entries leave the list only when no walk is under way
// (at once outside a walk, else when the outermost walk ends), so a walk can
// go by index and an entry stays where it is while it is visited. Count() is
// the entries not removed; a stale one still counts until it has left.
//
// The list must outlive every walk of it: an owner that a visit may destroy
// keeps the list in shared storage and holds a reference for the walk.
//
//     Engine::WalkSafeList<Handler> handlers;
//     handlers.Add(handler);
//     handlers.Walk([](Handler& h) { h(); });          // h may remove itself or others
//     handlers.RemoveIf([&](const Handler& h) { ... });
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The stale test of a list whose entries never go stale on their own.
struct NeverStale {
    template <class T>
    constexpr bool operator()(const T&) const noexcept {
        return false;
    }
};

template <class T, class IsStale = NeverStale>
class WalkSafeList {
public:
    // Appends an entry; a walk under way does not reach it.
    T& Add(T value) {
        entries_.push_back(std::make_unique<Node>(Node{std::move(value)}));
        ++count_;
        return entries_.back()->Value;
    }

    // Removes every entry not removed yet that pred holds for (a stale one
    // included); answers how many. A walk under way skips them.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        std::size_t removed = 0;
        for (auto& node : entries_) {
            if (node->Removed || !pred(std::as_const(node->Value))) continue;
            node->Removed = true;
            ++removed;
        }
        count_ -= removed;
        CompactOutsideWalk();
        return removed;
    }

    // Removes every entry.
    void Clear() {
        for (auto& node : entries_) node->Removed = true;
        count_ = 0;
        CompactOutsideWalk();
    }

    // Whether an entry neither removed nor stale satisfies pred.
    template <class Pred>
    bool AnyOf(Pred pred) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&pred](const auto& node) { return Visible(*node) && pred(std::as_const(node->Value)); });
    }

    // Entries not removed (stale ones included until they have left).
    std::size_t Count() const noexcept { return count_; }

    // Calls visit(entry) for each entry present when the walk began, in the
    // order added, skipping those removed meanwhile and the stale ones.
    template <class Visit>
    void Walk(Visit&& visit) {
        ++depth_;
        const Leave leave{*this};
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *entries_[i];  // stays put: nothing leaves during a walk
            if (Visible(node)) visit(node.Value);
        }
    }

private:
    struct Node {
        T Value;
        bool Removed = false;
    };

    struct Leave {
        WalkSafeList& List;
        ~Leave() {
            if (--List.depth_ == 0) List.Compact();
        }
    };

    static bool Visible(const Node& node) { return !node.Removed && !IsStale{}(std::as_const(node.Value)); }

    void CompactOutsideWalk() {
        if (depth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [this](const std::unique_ptr<Node>& node) {
            if (node->Removed) return true;
            if (!IsStale{}(std::as_const(node->Value))) return false;
            --count_;
            return true;
        });
    }

    std::vector<std::unique_ptr<Node>> entries_;
    std::size_t count_ = 0;
    int depth_ = 0;
};

}  // namespace Engine
