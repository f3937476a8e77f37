#pragma once
// The template's popup bases: the screen flow's popup bases plus the click
// tracking of SkerrinBaseScreenPresenter, with the same pattern.
#include "core/Scripts/UIModule/BasePopupPresenter.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

template <class TView, class TModel = void>
class SkerrinBasePopupPresenter;

template <class TView>
class SkerrinBasePopupPresenter<TView, void> : public Tarnwell::Scripts::UIModule::BasePopupPresenter<TView> {
    using Base = Tarnwell::Scripts::UIModule::BasePopupPresenter<TView>;

public:
    explicit SkerrinBasePopupPresenter(Engine::DI::SignalBus& signalBus) : Base(signalBus) {
        SkerrinBaseScreenUtils::Init();
    }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        SkerrinBaseScreenUtils::BindActiveButtonsOf(*this->View);
    }
};

template <class TView, class TModel>
class SkerrinBasePopupPresenter : public Tarnwell::Scripts::UIModule::BasePopupPresenter<TView, TModel> {
    using Base = Tarnwell::Scripts::UIModule::BasePopupPresenter<TView, TModel>;

public:
    SkerrinBasePopupPresenter(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService)
        : Base(signalBus, logService) {
        SkerrinBaseScreenUtils::Init();
    }

protected:
    void OnViewReady() override {
        Base::OnViewReady();
        SkerrinBaseScreenUtils::BindActiveButtonsOf(*this->View);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
