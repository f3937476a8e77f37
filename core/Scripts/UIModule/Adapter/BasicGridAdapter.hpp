#pragma once
// A recycling grid whose cells are driven by item presenters, one per item
// index, made by the scene's container and bound again each time a recycled
// cell shows their item.
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/ItemPresenterTable.hpp"
#include "engine/UI/Recycling/RecyclingGridView.hpp"

namespace Tarnwell::Scripts::UIModule {

class MyGridItemViewsHolder : public Engine::UI::CellViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicGridAdapter : public Engine::UI::RecyclingGridView<MyGridItemViewsHolder> {
    static_assert(std::is_base_of_v<BaseUIItemPresenter<TView, TModel>, TPresenter>,
                  "TPresenter must derive from BaseUIItemPresenter<TView, TModel>");

public:
    // Replaces the items; the previous presenters are disposed and dropped.
    // Completes once the view is initialised and holds one item per model.
    Engine::Async::Task<> InitItemAdapter(std::vector<TModel> modelList, Engine::DI::DiContainer& diContainer) {
        diContainer_ = &diContainer;
        models_ = Engine::UI::BoundItemList<TModel>(this);
        presenters_.DisposeAll();
        Engine::Ref<BasicGridAdapter> self(this);
        Engine::Async::Task<> initialized = WhenRecyclingViewInitialized(*this);
        co_await initialized;
        if (!self) co_return;
        ResetItems(0);
        models_.ReplaceAll(std::move(modelList));
    }
    void ForceUpdateFullVisibleItems() { presenters_.ForceUpdateFullVisibleItems(*this); }
    // Null for an item never shown; an index outside the items is out of range.
    TPresenter* GetPresenterAtIndex(int index) const { return presenters_.At(index, models_.Count()); }
    // By item index; null where an item was never shown.
    const std::vector<std::shared_ptr<TPresenter>>& GetPresenters() const { return presenters_.All(); }
    const Engine::UI::BoundItemList<TModel>& Models() const { return models_; }

protected:
    void Start() override {
        models_ = Engine::UI::BoundItemList<TModel>(this);
        RecyclingGridView::Start();
    }
    void UpdateCellViewsHolder(MyGridItemViewsHolder& holder) override {
        presenters_.Bind(holder, models_, [this](const TModel&) { return diContainer_->Instantiate<TPresenter>(); });
    }

private:
    Engine::UI::BoundItemList<TModel> models_;
    ItemPresenterTable<TModel, TView, TPresenter> presenters_;
    Engine::DI::DiContainer* diContainer_ = nullptr;
};

}  // namespace Tarnwell::Scripts::UIModule
