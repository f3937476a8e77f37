#pragma once
// The models of a recycling view, attached to it: replacing them resets the
// view's item count, so the view creates and binds the holders of the visible
// items. Read it from the update hooks by the holder's item index.
//
//     Models = BoundItemList<LevelData>(this);   // in the view's Start
//     Models.ReplaceAll(levels);
#include <string>
#include <utility>
#include <vector>

#include "engine/UI/Recycling/RecyclingViewBase.hpp"

namespace Engine::UI {

template <class T>
class BoundItemList {
public:
    BoundItemList() = default;
    // keepVelocityOnCountChange: a replacement leaves the scroll motion running.
    explicit BoundItemList(RecyclingViewBase* view, bool keepVelocityOnCountChange = true)
        : view_(view), keepVelocity_(keepVelocityOnCountChange) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const T& operator[](int index) const { return At(index); }
    T& operator[](int index) { return const_cast<T&>(std::as_const(*this).At(index)); }
    const T& At(int index) const {
        if (index < 0 || index >= Count())
            throw ArgumentOutOfRangeException("index " + std::to_string(index) + " is outside 0.." +
                                              std::to_string(Count() - 1));
        return items_[static_cast<std::size_t>(index)];
    }
    const std::vector<T>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Replaces every item and resets the view's count to the new one.
    void ReplaceAll(std::vector<T> items) {
        items_ = std::move(items);
        if (RecyclingViewBase* view = view_.Get()) view->ResetItems(Count(), keepVelocity_);
    }

    RecyclingViewBase* View() const { return view_.Get(); }

private:
    Ref<RecyclingViewBase> view_;
    bool keepVelocity_ = true;
    std::vector<T> items_;
};

}  // namespace Engine::UI
