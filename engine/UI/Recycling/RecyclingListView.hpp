#pragma once
// A recycling list: one item per line, vertical or horizontal
// (Parameters().Orientation), items of variable length.
//
//     class MyHolder : public Engine::UI::ViewsHolder { ... };
//     class MyList : public Engine::UI::RecyclingListView<MyHolder> {
//     protected:
//         std::unique_ptr<MyHolder> CreateViewsHolder(int itemIndex) override {
//             auto holder = std::make_unique<MyHolder>();
//             holder->Init(Parameters().ItemTemplate.Get(), Parameters().Content.Get(), itemIndex);
//             return holder;
//         }
//         void UpdateViewsHolder(MyHolder& holder) override { /* bind item holder.ItemIndex() */ }
//     };
//
// Set Parameters() after adding the component; after its Start (next frame)
// call ResetItems(count) or fill a BoundItemList attached to it.
#include <memory>
#include <type_traits>

#include "engine/UI/Recycling/RecyclingViewBase.hpp"

namespace Engine::UI {

template <class THolder, class TParams = RecyclingViewParams>
class RecyclingListView : public RecyclingViewBase {
    static_assert(std::is_base_of_v<ViewsHolder, THolder>, "THolder must derive from ViewsHolder");
    static_assert(std::is_base_of_v<RecyclingViewParams, TParams>,
                  "TParams must derive from RecyclingViewParams");

public:
    TParams& Parameters() { return params_; }
    const TParams& Parameters() const { return params_; }
    RecyclingViewParams& BaseParameters() override { return params_; }

    // Sets item itemIndex's length along the scroll axis and lays out again
    // (later items move); answers the size set.
    float RequestChangeItemSizeAndUpdateLayout(int itemIndex, float requestedSize) {
        return ChangeLineSize(itemIndex, requestedSize);
    }

    THolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        return static_cast<THolder*>(GetViewsHolderIfVisible(itemIndex));
    }

protected:
    // A new holder for itemIndex, initialised with a root under the content.
    virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
    // Binds the holder to the item holder.ItemIndex().
    virtual void UpdateViewsHolder(THolder& holder) = 0;
    // Whether a recycled holder may show itemIndex (of length itemSize); all may by default.
    virtual bool IsRecyclable(THolder& holder, int itemIndex, float itemSize) {
        (void)holder, (void)itemIndex, (void)itemSize;
        return true;
    }

private:
    std::unique_ptr<ViewsHolder> CreateHolderFor(int itemIndex) final { return CreateViewsHolder(itemIndex); }
    void UpdateHolder(ViewsHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
    bool CanRecycle(ViewsHolder& holder, int itemIndex, float itemSize) final {
        return IsRecyclable(static_cast<THolder&>(holder), itemIndex, itemSize);
    }

    TParams params_;
};

}  // namespace Engine::UI
