#pragma once
// The template's screen bases: the screen flow's presenter bases plus click
// tracking. Constructing one makes sure the click-tracking service exists;
// the view-ready step runs the screen flow's own step, then binds every button
// of the view that is active at that moment to the click sound and the
// button_click event (SkerrinBaseScreenUtils).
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
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

template <class TView, class TModel = void>
class SkerrinBaseScreenPresenter;

template <class TView>
class SkerrinBaseScreenPresenter<TView, void> : public Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView> {
    using Base = Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView>;

public:
    explicit SkerrinBaseScreenPresenter(Engine::DI::SignalBus& signalBus) : Base(signalBus) {
        SkerrinBaseScreenUtils::Init();
    }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        SkerrinBaseScreenUtils::BindActiveButtonsOf(*this->View);
    }
};

template <class TView, class TModel>
class SkerrinBaseScreenPresenter : public Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView, TModel> {
    using Base = Tarnwell::Scripts::UIModule::BaseScreenPresenter<TView, TModel>;

public:
    SkerrinBaseScreenPresenter(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logger)
        : Base(signalBus, logger) {
        SkerrinBaseScreenUtils::Init();
    }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        SkerrinBaseScreenUtils::BindActiveButtonsOf(*this->View);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
