#pragma once
// Small operations of the UI module. InitScreenManually is what scene
// installers call for a screen whose view already sits in the scene:
//
//     UIModule::ExtensionMethod::InitScreenManually<MainScreenPresenter>(Container());
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Scripts/UIModule/Adapter/IUIItemPresenter.hpp"
#include "core/Scripts/UIModule/IScreenPresenter.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Math/Bounds.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Button.hpp"

namespace Tarnwell::Scripts::UIModule::ExtensionMethod {

namespace Detail {
template <class TPresenter, class TModel>
Engine::Async::Task<> AddWhenViewLoaded(std::vector<std::shared_ptr<TPresenter>>& listPresenter,
                                        std::shared_ptr<TPresenter> presenter, Engine::Transform* parentView,
                                        TModel model) {
    co_await presenter->SetView(parentView);
    presenter->BindData(std::move(model));
    listPresenter.push_back(std::move(presenter));
}
}  // namespace Detail

// Binds T as one eager instance of container; once created, the screen
// manager attaches it to its view in the scene (and binds its data when
// autoBindData). Nothing opens the screen.
template <class T>
requires std::is_base_of_v<IScreenPresenter, T>
void InitScreenManually(Engine::DI::DiContainer& container, bool autoBindData = false) {
    container.Bind<T>().AsSingle().NonLazy().template OnInstantiated<T>(
        [autoBindData](Engine::DI::DiContainer& creator, T& presenter) {
            creator.Resolve<Engine::DI::SignalBus>()->Fire(ManualInitScreenSignal{&presenter, autoBindData});
        });
}

// Creates the presenter when absent (written back) and gives it view;
// binds model in both cases. An existing presenter keeps its view.
template <class TPresenter, class TView, class TModel>
void InstantiateUIPresenter(Engine::DI::DiContainer& instantiator, std::shared_ptr<TPresenter>& presenter,
                            TView* view, TModel model) {
    if (presenter == nullptr) {
        presenter = instantiator.Instantiate<TPresenter>();
        presenter->SetView(view);
    }
    presenter->BindData(std::move(model));
}

// Creates a presenter that loads its own view under parentView, then binds model.
template <class TPresenter, class TModel>
Engine::Async::Task<std::shared_ptr<TPresenter>> InstantiateUIPresenter(Engine::DI::DiContainer& instantiator,
                                                                        Engine::Transform* parentView,
                                                                        TModel model) {
    std::shared_ptr<TPresenter> presenter = instantiator.Instantiate<TPresenter>();
    co_await presenter->SetView(parentView);
    presenter->BindData(std::move(model));
    co_return presenter;
}

// Starts at once; when presenter's view has loaded under parentView, binds
// model and appends presenter to listPresenter, so the list follows the
// order the views finish loading. A failure leaves it out and is logged.
template <class TPresenter, class TModel>
void Add(std::vector<std::shared_ptr<TPresenter>>& listPresenter, std::shared_ptr<TPresenter> presenter,
         Engine::Transform* parentView, TModel model) {
    Detail::AddWhenViewLoaded(listPresenter, std::move(presenter), parentView, std::move(model)).Forget();
}

// Drops the click listeners of the buttons on view's object and its active descendants.
inline void OnRemoveButtonListener(const Engine::Component& view) {
    for (Engine::UI::Button* button :
         view.GetGameObject()->GetComponentsInChildren<Engine::UI::Button>(false))
        button->OnClick().RemoveAllListeners();
}

// Whether two axis-aligned boxes overlap; touching counts. view is not used.
template <class TView>
bool CheckObjectOnBound(const TView& view, const Engine::Bounds& bounds, const Engine::Bounds& g) {
    (void)view;
    const Engine::Vector3 aMin = bounds.Min(), aMax = bounds.Max(), bMin = g.Min(), bMax = g.Max();
    return aMin.X <= bMax.X && aMax.X >= bMin.X && aMin.Y <= bMax.Y && aMax.Y >= bMin.Y && aMin.Z <= bMax.Z &&
           aMax.Z >= bMin.Z;
}

// Gives childRect parentRect's width, keeping its height. presenter is not used.
template <class TPresenter>
void FillChildWidthWithParentWidth(const TPresenter& presenter, Engine::RectTransform& childRect,
                                   const Engine::RectTransform& parentRect) {
    (void)presenter;
    childRect.SetSizeDelta({parentRect.GetRect().Width, childRect.SizeDelta().Y});
}

}  // namespace Tarnwell::Scripts::UIModule::ExtensionMethod
