#pragma once
// A recycling list whose items each choose their template (by name) and
// presenter class through their model. A holder made for one presenter class
// is only recycled for items of the same class. Models are held by value, so
// TModel is a concrete class deriving from MultipleTemplatesModel.
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "core/Scripts/UIModule/Adapter/ItemPresenterTable.hpp"
#include "core/Scripts/UIModule/Adapter/MultipleTemplatesModel.hpp"
#include "core/Scripts/UIModule/Adapter/MultipleTemplatesParams.hpp"
#include "engine/UI/Recycling/RecyclingListView.hpp"

namespace Tarnwell::Scripts::UIModule {

// Remembers the presenter class of the item it was made for: its views fit
// only items of that class, even after the models are replaced.
class MultipleTemplatesViewsHolder : public Engine::UI::ViewsHolder {
public:
    Engine::Reflection::TypeId PresenterType = Engine::Reflection::NoType();
};

template <class TModel, class TView, class TPresenter>
class MultipleTemplatesListAdapter
    : public Engine::UI::RecyclingListView<MultipleTemplatesViewsHolder, MultipleTemplatesParams> {
    static_assert(std::is_base_of_v<MultipleTemplatesModel, TModel>, "TModel must derive from MultipleTemplatesModel");
    static_assert(std::is_base_of_v<BaseUIItemPresenter<TView, TModel>, TPresenter>,
                  "TPresenter must derive from BaseUIItemPresenter<TView, TModel>");

public:
    // Replaces the items, then sizes each item from its template.
    Engine::Async::Task<> InitItemAdapter(std::vector<TModel> models, Engine::DI::DiContainer& diContainer) {
        diContainer_ = &diContainer;
        models_ = Engine::UI::BoundItemList<TModel>(this);
        presenters_.DisposeAll();
        Engine::Ref<MultipleTemplatesListAdapter> self(this);
        Engine::Async::Task<> initialized = WhenRecyclingViewInitialized(*this);
        co_await initialized;
        if (!self) co_return;
        ResetItems(0);
        models_.ReplaceAll(std::move(models));
        for (int i = 0; i < models_.Count(); ++i)
            RequestChangeItemSizeAndUpdateLayout(i, Parameters().SizeOf(models_[i].TemplateName()));
    }
    TPresenter* GetPresenterAtIndex(int index) const { return presenters_.At(index, models_.Count()); }
    const Engine::UI::BoundItemList<TModel>& Models() const { return models_; }

protected:
    void Start() override {
        models_ = Engine::UI::BoundItemList<TModel>(this);
        if (!IsInitialized()) RecyclingListView::Start();
    }
    std::unique_ptr<MultipleTemplatesViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<MultipleTemplatesViewsHolder>();
        const TModel& model = models_[itemIndex];
        Engine::RectTransform* itemTemplate = Parameters().TemplateOf(model.TemplateName());
        holder->PresenterType = model.PresenterType();
        holder->Init(itemTemplate, Parameters().Content.Get(), itemIndex, true);
        return holder;
    }
    void UpdateViewsHolder(MultipleTemplatesViewsHolder& holder) override {
        presenters_.Bind(holder, models_, [this](const TModel& model) {
            return diContainer_->Instantiate<TPresenter>(model.PresenterType());
        });
    }
    bool IsRecyclable(MultipleTemplatesViewsHolder& holder, int itemIndex, float) override {
        if (itemIndex < 0 || itemIndex >= models_.Count()) return false;
        return holder.PresenterType == models_[itemIndex].PresenterType();
    }

private:
    Engine::UI::BoundItemList<TModel> models_;
    ItemPresenterTable<TModel, TView, TPresenter> presenters_;
    Engine::DI::DiContainer* diContainer_ = nullptr;
};

}  // namespace Tarnwell::Scripts::UIModule
