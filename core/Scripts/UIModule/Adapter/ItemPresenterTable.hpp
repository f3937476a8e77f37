#pragma once
// The item presenters of a list or grid adapter, one per item index. A
// presenter is made by the scene's container the first time its item is
// bound and kept under that item's index, so two visible items never share
// one, whatever order the view first shows them in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Recycling/BoundItemList.hpp"
#include "engine/UI/Recycling/RecyclingViewBase.hpp"
#include "engine/UI/Recycling/ViewsHolder.hpp"

namespace Tarnwell::Scripts::UIModule {

// Completes once view reports itself initialised (checked once per frame in
// the update phase), or once the view is gone. The predicate and the wait are
// locals: g++ 12 mishandles capturing lambdas inside co_await expressions.
inline Engine::Async::Task<> WhenRecyclingViewInitialized(Engine::UI::RecyclingViewBase& view) {
    Engine::Ref<Engine::UI::RecyclingViewBase> alive(&view);
    std::function<bool()> ready = [alive] { return !alive || alive->IsInitialized(); };
    Engine::Async::Task<> wait = Engine::Async::WaitUntil(std::move(ready));
    co_await wait;
}

template <class TModel, class TView, class TPresenter>
class ItemPresenterTable {
public:
    // Disposes every presenter, in index order, and forgets them all.
    void DisposeAll() {
        for (auto& presenter : presenters_)
            if (presenter != nullptr) presenter->Dispose();
        presenters_.clear();
    }

    // Binds the holder's item: the item's presenter takes the holder's view,
    // drops what it held (Dispose) and takes the model; a first binding
    // creates the presenter (no Dispose). Indices outside the models are ignored.
    template <class Create>
    void Bind(Engine::UI::ViewsHolder& holder, const Engine::UI::BoundItemList<TModel>& models, Create&& create) {
        const int index = holder.ItemIndex();
        if (index < 0 || index >= models.Count()) return;
        const TModel& model = models[index];
        Engine::GameObject* root = holder.RootObject();
        TView* view = root != nullptr ? root->GetComponentInChildren<TView>(true) : nullptr;
        if (static_cast<std::size_t>(index) >= presenters_.size())
            presenters_.resize(static_cast<std::size_t>(models.Count()));
        auto& slot = presenters_[static_cast<std::size_t>(index)];
        if (slot != nullptr) {
            slot->SetView(view);
            slot->Dispose();
            slot->BindData(model);
            return;
        }
        std::shared_ptr<TPresenter> presenter = create(model);
        presenter->SetView(view);
        presenter->BindData(model);
        slot = std::move(presenter);
    }

    // Binds again every visible item that has a presenter.
    void ForceUpdateFullVisibleItems(Engine::UI::RecyclingViewBase& view) const {
        if (view.IsComputingVisibility())
            throw Engine::UI::RecyclingViewException(
                "You shouldn't call ForceUpdateVisibleItems during a ComputeVisibilityForCurrentPosition, "
                "UpdateViewsHolder or CreateViewsHolder");
        for (std::size_t k = 0; k < presenters_.size(); ++k)
            if (presenters_[k] != nullptr) view.ForceUpdateViewsHolderIfVisible(static_cast<int>(k));
    }

    // The presenter of item index (of itemCount items); null for an item
    // never shown; an index outside the items is an out-of-range error.
    TPresenter* At(int index, int itemCount) const {
        if (index < 0 || index >= itemCount)
            throw Engine::ArgumentOutOfRangeException("index " + std::to_string(index) + " is outside the " +
                                                      std::to_string(itemCount) + " items");
        const auto slot = static_cast<std::size_t>(index);
        return slot < presenters_.size() ? presenters_[slot].get() : nullptr;
    }
    // By item index; null where an item was never shown.
    const std::vector<std::shared_ptr<TPresenter>>& All() const { return presenters_; }

private:
    std::vector<std::shared_ptr<TPresenter>> presenters_;
};

}  // namespace Tarnwell::Scripts::UIModule
