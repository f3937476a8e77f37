#pragma once
// The base of every popup: a screen drawn over the current one without
// replacing it. Beside the screen signals it fires PopupShowedSignal on open
// and PopupHiddenSignal on close and hide, and it opens its view in the last
// phase of the frame.
//
//     class RatePopup : public BasePopupPresenter<RateView> { ... };
//     class NoticePopup : public BasePopupPresenter<NoticeView, NoticeModel> { ... };
#include "core/Scripts/UIModule/BaseScreenPresenter.hpp"

namespace Tarnwell::Scripts::UIModule {

// What every popup class derives from; the screen manager tells popups by it.
class PopupPresenterMarker {
public:
    virtual ~PopupPresenterMarker() = default;
};

template <class TView, class TModel = void>
class BasePopupPresenter;

template <class TView>
class BasePopupPresenter<TView, void> : public BaseScreenPresenter<TView>, public PopupPresenterMarker {
    using Base = BaseScreenPresenter<TView>;

public:
    explicit BasePopupPresenter(Engine::DI::SignalBus& signalBus) : Base(signalBus) {}

    Engine::Async::Task<> OpenViewAsync() override {
        co_await this->BindData();
        if (this->ScreenStatus() == UIModule::ScreenStatus::Opened) co_return;
        this->RequireView();
        this->SetStatus(UIModule::ScreenStatus::Opened);
        this->SignalBus.Fire(ScreenShowSignal{this});
        this->SignalBus.Fire(PopupShowedSignal{this});
        co_await Engine::Async::EndOfFrame();
        // Closed or hidden before its intro began: the view stays down.
        if (this->ScreenStatus() != UIModule::ScreenStatus::Opened || !this->HasLiveView()) co_return;
        co_await this->OpenViewTransition();
    }

    Engine::Async::Task<> CloseViewAsync() override {
        if (this->ScreenStatus() == UIModule::ScreenStatus::Closed) co_return;
        this->SetStatus(UIModule::ScreenStatus::Closed);
        if (this->HasLiveView()) co_await this->View->Close();
        this->SignalBus.Fire(PopupHiddenSignal{this});
        this->SignalBus.Fire(ScreenCloseSignal{this});
        this->Dispose();
    }

    void HideView() override {
        if (this->ScreenStatus() == UIModule::ScreenStatus::Hide) return;
        this->SetStatus(UIModule::ScreenStatus::Hide);
        if (this->HasLiveView()) this->View->Hide();
        this->SignalBus.Fire(PopupHiddenSignal{this});
        this->Dispose();
    }
};

template <class TView, class TModel>
class BasePopupPresenter : public BasePopupPresenter<TView, void>, public IScreenPresenterOf<TModel> {
    using Base = BasePopupPresenter<TView, void>;

public:
    BasePopupPresenter(Engine::DI::SignalBus& signalBus, Utilities::ILogService& logService)
        : Base(signalBus), logService(logService) {}

    Engine::Async::Task<> BindData() final { return Engine::Async::CompletedTask(); }

    Engine::Async::Task<> OpenViewAsync() override {
        if (Model != nullptr)
            co_await BindData(Model);
        else
            logService.Warning(SimpleTypeName(typeid(*this)) + " don't have Model!!!");
        co_await Base::OpenViewAsync();
    }

    Engine::Async::Task<> OpenView(std::shared_ptr<TModel> model) final {
        if (model != nullptr) Model = std::move(model);
        return OpenViewAsync();
    }
    virtual Engine::Async::Task<> BindData(std::shared_ptr<TModel> popupModel) = 0;

protected:
    Utilities::ILogService& logService;
    std::shared_ptr<TModel> Model;
};

}  // namespace Tarnwell::Scripts::UIModule
