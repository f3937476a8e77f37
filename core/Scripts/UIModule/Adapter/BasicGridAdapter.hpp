#pragma once
// A recycling grid whose cells are driven by item presenters, one per item
// index, made by the scene's container and bound again each time a recycled
// cell shows their item.
#include <memory>
#include <vector>

#include "core/Scripts/UIModule/Adapter/PresenterItemsAdapter.hpp"
#include "engine/UI/Recycling/RecyclingGridView.hpp"

namespace Tarnwell::Scripts::UIModule {

class MyGridItemViewsHolder : public Engine::UI::CellViewsHolder {};

template <class TModel, class TView, class TPresenter>
class BasicGridAdapter
    : public PresenterItemsAdapter<Engine::UI::RecyclingGridView<MyGridItemViewsHolder>, TModel, TView, TPresenter> {
public:
    // By item index; null where an item was never shown.
    const std::vector<std::shared_ptr<TPresenter>>& GetPresenters() const { return this->Presenters().All(); }

protected:
    void UpdateCellViewsHolder(MyGridItemViewsHolder& holder) override { this->BindPresenter(holder); }
};

}  // namespace Tarnwell::Scripts::UIModule
