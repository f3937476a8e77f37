#pragma once
// A recycling list whose items are driven by item presenters, one per item
// index, made by the scene's container and bound again each time a recycled
// view shows their item.
//
//     auto* list = gameObject->AddComponent<BasicListAdapter<LevelData, LevelItemView, LevelItemPresenter>>();
//     list->Parameters().ItemTemplate = templateRect;
//     co_await list->InitItemAdapter(levels, container);
#include <memory>

#include "core/Scripts/UIModule/Adapter/PresenterItemsAdapter.hpp"
#include "engine/UI/Recycling/RecyclingListView.hpp"

namespace Tarnwell::Scripts::UIModule {

class MyListItemViewsHolder : public Engine::UI::ViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicListAdapter
    : public PresenterItemsAdapter<Engine::UI::RecyclingListView<MyListItemViewsHolder>, TModel, TView, TPresenter> {
protected:
    std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<MyListItemViewsHolder>();
        holder->Init(this->Parameters().ItemTemplate.Get(), this->Parameters().Content.Get(), itemIndex, true);
        return holder;
    }
    void UpdateViewsHolder(MyListItemViewsHolder& holder) override { this->BindPresenter(holder); }
};

}  // namespace Tarnwell::Scripts::UIModule
