#pragma once
// The base of every screen presenter: it holds its view, binds data into it
// and opens, hides, closes and destroys it, with the screen status and the
// screen signals.
//
//     class HomePresenter : public BaseScreenPresenter<HomeView> {
//     public:
//         using Inject = Engine::DI::Deps<Engine::DI::SignalBus&>;
//         using BaseScreenPresenter::BaseScreenPresenter;
//         Engine::Async::Task<> BindData() override { ...; return Engine::Async::CompletedTask(); }
//     };
//     class ShopPresenter : public BaseScreenPresenter<ShopView, ShopModel> {   // opened with a model
//         Engine::Async::Task<> BindData(std::shared_ptr<ShopModel> model) override;
//     };
//
// Every open binds data first; status changes happen before the view's
// transition is awaited, so a second open only binds again. Dispose runs after
// every close and hide: drop button listeners and subscriptions there.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Scripts/UIModule/IScreenPresenter.hpp"
#include "core/Scripts/UIModule/IScreenView.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/UIModule/ScreenTypeNames.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::UIModule {

template <class TView, class TModel = void>
class BaseScreenPresenter;

template <class TView>
class BaseScreenPresenter<TView, void> : public virtual IScreenPresenter {
    static_assert(std::is_base_of_v<IScreenView, TView>, "a screen's view implements IScreenView");

public:
    explicit BaseScreenPresenter(Engine::DI::SignalBus& signalBus) : SignalBus(signalBus) {}

    static auto InjectFields() { return Engine::DI::Fields(&BaseScreenPresenter::logger_); }
    static auto InjectMethods() { return Engine::DI::Methods(&BaseScreenPresenter::Initialize); }

    // ---- not overridable
    const std::string& ScreenId() const final { return screenId_; }
    UIModule::ScreenStatus ScreenStatus() const final { return status_; }

    void SetView(IUIView* viewInstance) final {
        auto* view = dynamic_cast<TView*>(viewInstance);
        if (view == nullptr) {
            Engine::Console::LogException(std::make_exception_ptr(Engine::InvalidCastException(
                "The view given to " + SimpleTypeName(typeid(*this)) + " is no " + SimpleTypeName(typeid(TView)) +
                ".")));
            return;
        }
        View = view;
        viewObject_ = dynamic_cast<Engine::Component*>(viewInstance);
        screenId_ = SceneDirector::CurrentSceneName + "/" + SimpleTypeName(typeid(TView));
        if (View->IsReadyToUse())
            OnViewReady();
        else
            WhenViewReady(View).Forget();
    }

    void SetViewParent(Engine::Transform* parent) final {
        if (parent == nullptr || parent->IsDestroyed()) {
            if (logger_ != nullptr) logger_->LogWithColor("is null", Engine::Color(0, 1, 0, 1));
            return;
        }
        if (!HasLiveView()) return;
        View->RectTransform()->SetParent(parent, true);
    }
    Engine::Transform* GetViewParent() const final {
        return HasLiveView() ? View->RectTransform()->Parent() : nullptr;
    }
    Engine::RectTransform* CurrentTransform() const final { return HasLiveView() ? View->RectTransform() : nullptr; }
    int ViewSiblingIndex() const final { return HasLiveView() ? View->RectTransform()->GetSiblingIndex() : -1; }
    void SetViewSiblingIndex(int index) final {
        if (HasLiveView()) View->RectTransform()->SetSiblingIndex(index);
    }

    // ---- overridable, in this order
    bool IsClosePrevious() const override { return isClosePrevious_; }

protected:
    virtual void SetIsClosePrevious(bool value) { isClosePrevious_ = value; }

public:
    // Called once the presenter's fields are injected.
    void Initialize() override {}
    Engine::Async::Task<> BindData() override = 0;

    Engine::Async::Task<> OpenViewAsync() override {
        co_await BindData();
        if (status_ == UIModule::ScreenStatus::Opened) co_return;
        RequireView();
        status_ = UIModule::ScreenStatus::Opened;
        SignalBus.Fire(ScreenShowSignal{this});
        co_await OpenViewTransition();
    }

    Engine::Async::Task<> CloseViewAsync() override {
        if (status_ == UIModule::ScreenStatus::Closed) co_return;
        status_ = UIModule::ScreenStatus::Closed;
        if (HasLiveView()) co_await View->Close();
        SignalBus.Fire(ScreenCloseSignal{this});
        Dispose();
    }

    void CloseView() override { CloseViewAsync().Forget(); }

    void HideView() override {
        if (status_ == UIModule::ScreenStatus::Hide) return;
        status_ = UIModule::ScreenStatus::Hide;
        if (HasLiveView()) View->Hide();
        Dispose();
    }

    void DestroyView() override {
        if (status_ == UIModule::ScreenStatus::Destroyed) return;
        status_ = UIModule::ScreenStatus::Destroyed;
        if (!HasLiveView()) return;
        Dispose();
        View->DestroySelf();
    }

    void OnOverlap() override {}

protected:
    virtual void OnViewReady() {
        std::weak_ptr<char> alive = alive_;
        View->AddViewDidDestroy([this, alive] {
            if (!alive.expired()) OnViewDestroyed();
        });
    }
    virtual void OnViewDestroyed() { SignalBus.Fire(ScreenSelfDestroyedSignal{this}); }

public:
    void Dispose() override {}

    TView* View = nullptr;

protected:
    // Awaits the view's open transition. A transition that fails puts the
    // screen back to Closed (hidden, ScreenCloseSignal) so that the stack does
    // not keep a screen that never opened, then the error goes on.
    Engine::Async::Task<> OpenViewTransition() {
        std::exception_ptr error;
        try {
            co_await View->Open();
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) co_return;
        if (status_ == UIModule::ScreenStatus::Opened) {
            status_ = UIModule::ScreenStatus::Closed;
            if (HasLiveView()) View->Hide();
            SignalBus.Fire(ScreenCloseSignal{this});
        }
        std::rethrow_exception(error);
    }

    // A presenter that has no view cannot open.
    void RequireView() const {
        if (!HasLiveView())
            throw Engine::InvalidOperationException(SimpleTypeName(typeid(*this)) + " has no view to open.");
    }
    bool HasLiveView() const { return View != nullptr && static_cast<bool>(viewObject_); }
    void SetStatus(UIModule::ScreenStatus status) { status_ = status; }

    Engine::DI::SignalBus& SignalBus;

private:
    friend struct Engine::DI::InjectAccess;

    static Engine::Async::Task<> WhenViewReady(BaseScreenPresenter* self, std::weak_ptr<char> selfAlive,
                                               TView* view) {
        Engine::Ref<Engine::Component> viewAlive(dynamic_cast<Engine::Component*>(view));
        // The condition is a local: g++ 12 mishandles a lambda built inside the co_await expression.
        auto ready = [viewAlive, view] { return !viewAlive || view->IsReadyToUse(); };
        co_await Engine::Async::WaitUntil(ready);
        if (!selfAlive.expired() && viewAlive && self->View == view) self->OnViewReady();
    }
    Engine::Async::Task<> WhenViewReady(TView* view) { return WhenViewReady(this, alive_, view); }

    // Handlers given to the view test it, since the view may outlive the presenter.
    std::shared_ptr<char> alive_ = std::make_shared<char>();

    std::string screenId_;
    bool isClosePrevious_ = false;
    UIModule::ScreenStatus status_ = UIModule::ScreenStatus::Closed;
    Engine::Ref<Engine::Component> viewObject_;
    Utilities::ILogService* logger_ = nullptr;
};

// A screen opened with a model; BindData(model) replaces BindData().
template <class TView, class TModel>
class BaseScreenPresenter : public BaseScreenPresenter<TView, void>, public IScreenPresenterOf<TModel> {
    using Base = BaseScreenPresenter<TView, void>;

public:
    BaseScreenPresenter(Engine::DI::SignalBus& signalBus, Utilities::ILogService& logger)
        : Base(signalBus), Logger(logger) {}

    Engine::Async::Task<> BindData() final { return Engine::Async::CompletedTask(); }

    Engine::Async::Task<> OpenViewAsync() override {
        if (Model != nullptr)
            co_await BindData(Model);
        else
            Logger.Warning(SimpleTypeName(typeid(*this)) + " don't have Model!!!");
        co_await Base::OpenViewAsync();
    }

    Engine::Async::Task<> OpenView(std::shared_ptr<TModel> model) override {
        if (model != nullptr) Model = std::move(model);
        return OpenViewAsync();
    }
    virtual Engine::Async::Task<> BindData(std::shared_ptr<TModel> screenModel) = 0;

protected:
    Utilities::ILogService& Logger;
    std::shared_ptr<TModel> Model;
};

}  // namespace Tarnwell::Scripts::UIModule
