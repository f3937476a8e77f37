#pragma once
// What the list and grid adapters share: the items, one item presenter per
// item index made by the scene's container, and replacing the items once the
// recycling view is initialised. TRecyclingView is the recycling list or grid
// the adapter is; the adapter binds a holder with BindPresenter from the
// view's update hook.
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/ItemPresenterTable.hpp"

namespace Tarnwell::Scripts::UIModule {

template <class TRecyclingView, class TModel, class TView, class TPresenter>
class PresenterItemsAdapter : public TRecyclingView {
    static_assert(std::is_base_of_v<BaseUIItemPresenter<TView, TModel>, TPresenter>,
                  "TPresenter must derive from BaseUIItemPresenter<TView, TModel>");

public:
    // Replaces the items; the previous presenters are disposed and dropped.
    // Completes once the view is initialised and holds one item per model.
    Engine::Async::Task<> InitItemAdapter(std::vector<TModel> modelList, Engine::DI::DiContainer& diContainer) {
        diContainer_ = &diContainer;
        models_ = Engine::UI::BoundItemList<TModel>(this);
        presenters_.DisposeAll();
        Engine::Ref<PresenterItemsAdapter> self(this);
        Engine::Async::Task<> initialized = WhenRecyclingViewInitialized(*this);
        co_await initialized;
        if (!self) co_return;
        this->ResetItems(0);
        models_.ReplaceAll(std::move(modelList));
    }
    void ForceUpdateFullVisibleItems() { presenters_.ForceUpdateFullVisibleItems(*this); }
    // Null for an item never shown; an index outside the items is out of range.
    TPresenter* GetPresenterAtIndex(int index) const { return presenters_.At(index, models_.Count()); }
    const Engine::UI::BoundItemList<TModel>& Models() const { return models_; }

protected:
    void Start() override {
        models_ = Engine::UI::BoundItemList<TModel>(this);
        TRecyclingView::Start();
    }
    // Binds the holder's item to its presenter, made on the item's first binding.
    void BindPresenter(Engine::UI::ViewsHolder& holder) {
        presenters_.Bind(holder, models_, [this](const TModel&) { return diContainer_->Instantiate<TPresenter>(); });
    }
    const ItemPresenterTable<TModel, TView, TPresenter>& Presenters() const { return presenters_; }

private:
    Engine::UI::BoundItemList<TModel> models_;
    ItemPresenterTable<TModel, TView, TPresenter> presenters_;
    Engine::DI::DiContainer* diContainer_ = nullptr;
};

}  // namespace Tarnwell::Scripts::UIModule
