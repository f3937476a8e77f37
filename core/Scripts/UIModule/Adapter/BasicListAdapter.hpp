#pragma once
// A recycling list whose items are driven by item presenters, one per item
// index, made by the scene's container and bound again each time a recycled
// view shows their item.
//
//     auto* list = gameObject->AddComponent<BasicListAdapter<LevelData, LevelItemView, LevelItemPresenter>>();
//     list->Parameters().ItemTemplate = templateRect;
//     co_await list->InitItemAdapter(levels, container);
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/ItemPresenterTable.hpp"
#include "engine/UI/Recycling/RecyclingListView.hpp"

namespace Tarnwell::Scripts::UIModule {

class MyListItemViewsHolder : public Engine::UI::ViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicListAdapter : public Engine::UI::RecyclingListView<MyListItemViewsHolder> {
    static_assert(std::is_base_of_v<BaseUIItemPresenter<TView, TModel>, TPresenter>,
                  "TPresenter must derive from BaseUIItemPresenter<TView, TModel>");

public:
    // Replaces the items; the previous presenters are disposed and dropped.
    // Completes once the view is initialised and shows the new items.
    Engine::Async::Task<> InitItemAdapter(std::vector<TModel> modelList, Engine::DI::DiContainer& diContainer) {
        diContainer_ = &diContainer;
        models_ = Engine::UI::BoundItemList<TModel>(this);
        presenters_.DisposeAll();
        Engine::Ref<BasicListAdapter> self(this);
        Engine::Async::Task<> initialized = WhenRecyclingViewInitialized(*this);
        co_await initialized;
        if (!self) co_return;
        ResetItems(0);
        models_.ReplaceAll(std::move(modelList));
    }
    void ForceUpdateFullVisibleItems() { presenters_.ForceUpdateFullVisibleItems(*this); }
    // Null for an item never shown; an index outside the items is out of range.
    TPresenter* GetPresenterAtIndex(int index) const { return presenters_.At(index, models_.Count()); }
    const Engine::UI::BoundItemList<TModel>& Models() const { return models_; }

protected:
    void Start() override {
        models_ = Engine::UI::BoundItemList<TModel>(this);
        RecyclingListView::Start();
    }
    std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<MyListItemViewsHolder>();
        holder->Init(Parameters().ItemTemplate.Get(), Parameters().Content.Get(), itemIndex, true);
        return holder;
    }
    void UpdateViewsHolder(MyListItemViewsHolder& holder) override {
        presenters_.Bind(holder, models_, [this](const TModel&) { return diContainer_->Instantiate<TPresenter>(); });
    }

private:
    Engine::UI::BoundItemList<TModel> models_;
    ItemPresenterTable<TModel, TView, TPresenter> presenters_;
    Engine::DI::DiContainer* diContainer_ = nullptr;
};

}  // namespace Tarnwell::Scripts::UIModule
