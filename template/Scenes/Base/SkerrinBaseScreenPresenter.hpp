#pragma once
// The template's screen bases: the screen flow's presenter bases plus click
// tracking (SkerrinClickTracking): every button of the view that is active
// when the view is ready plays the click sound and sends the button_click
// event.
//
//     class HomePresenter : public SkerrinBaseScreenPresenter<HomeView> {
//     public:
//         using Inject = Engine::DI::Deps<Engine::DI::SignalBus&>;
//         using SkerrinBaseScreenPresenter::SkerrinBaseScreenPresenter;
//     protected:
//         void OnViewReady() override {
//             SkerrinBaseScreenPresenter::OnViewReady();   // first: tracking
//             View->btnPlay->OnClick().AddListener([this] { OnClickPlay(); });
//         }
//     };
#include "core/Scripts/UIModule/BaseScreenPresenter.hpp"
#include "template/Scenes/Base/SkerrinClickTracking.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

// Without a model: made from the signal bus; with one: from the signal bus
// and the log service, as the framework's bases are.
template <class TView, class TModel = void>
class SkerrinBaseScreenPresenter
    : public SkerrinClickTracking<Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView, TModel>> {
    using Tracked = SkerrinClickTracking<Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView, TModel>>;

public:
    using Tracked::Tracked;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
