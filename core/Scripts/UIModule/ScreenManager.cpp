/*
 * Turns a presenter class into an open view and keeps the stack of open screens. A request passes
 * through GetScreen, which answers from the cache, joins a load in progress or starts
 * InstantiateScreen. Opening or closing the presenter then comes back as a signal, and
 * OnShowScreen and OnCloseScreen change the stack, not the open calls themselves. The stack holds
 * raw pointers; the cache, retired_ or the scene container keeps the presenters alive. Init must
 * run before any request, as it supplies the bus, the log and the asset library.
 */
#include "core/Scripts/UIModule/ScreenManager.hpp"

#include <exception>
#include <utility>

#include "core/Scripts/UIModule/BasePopupPresenter.hpp"
#include "core/Scripts/UIModule/IScreenView.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupPresenter.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "core/Scripts/UIModule/ScreenTypeNames.hpp"
#include "engine/Async/WhenAll.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::UIModule {

namespace {

// Looks up the attribute by the presenter's dynamic class. Throwing on a missing one lets callers
// use the reference without a null check.
const ScreenInfoAttribute& ScreenInfoOf(const IScreenPresenter& presenter) {
    const auto* info = Engine::Reflection::TypeRegistry::Default().GetAttributeOf<ScreenInfoAttribute>(presenter);
    if (info == nullptr)
        throw Engine::InvalidOperationException(SimpleTypeName(typeid(presenter)) +
                                                " carries no ScreenInfoAttribute naming its view.");
    return *info;
}

}  // namespace

ScreenManager::ScreenManager()
    : currentActiveScreen_(std::make_unique<Engine::Rx::ReactiveProperty<IScreenPresenter*>>(nullptr)) {}

// The bus now calls into this object, so Dispose has to run before the object goes away.
void ScreenManager::Init(Engine::DI::SignalBus& bus, Utilities::ILogService& log,
                         AssetLibrary::IGameAssets& assets) {
    signalBus_ = &bus;
    logService_ = &log;
    gameAssets_ = &assets;
    activeScreens_.clear();
    typeToLoadedScreenPresenter_.Clear();
    typeToPendingScreen_.clear();
    // A lambda cannot be named again when unsubscribing, unlike the member handlers below, so its
    // token is kept for Dispose.
    startLoadingToken_ = bus.Subscribe<StartLoadingNewSceneSignal>([this](const StartLoadingNewSceneSignal&) { CleanUpAllScreen(); });
    bus.Subscribe<ScreenShowSignal>(this, &ScreenManager::OnShowScreen);
    bus.Subscribe<ScreenCloseSignal>(this, &ScreenManager::OnCloseScreen);
    bus.Subscribe<ManualInitScreenSignal>(this, &ScreenManager::OnManualInitScreen);
    bus.Subscribe<ScreenSelfDestroyedSignal>(this, &ScreenManager::OnDestroyScreen);
    bus.Subscribe<PopupBlurBgShowedSignal>(this, &ScreenManager::OnPopupBlurBgShowed);
    subscribed_ = true;
}

void ScreenManager::Dispose() {
    // The flag makes a second Dispose, or one without Init, do nothing.
    if (!subscribed_ || signalBus_ == nullptr) return;
    subscribed_ = false;
    signalBus_->Unsubscribe(startLoadingToken_);
    signalBus_->Unsubscribe<ScreenShowSignal>(this, &ScreenManager::OnShowScreen);
    signalBus_->Unsubscribe<ScreenCloseSignal>(this, &ScreenManager::OnCloseScreen);
    signalBus_->Unsubscribe<ManualInitScreenSignal>(this, &ScreenManager::OnManualInitScreen);
    signalBus_->Unsubscribe<ScreenSelfDestroyedSignal>(this, &ScreenManager::OnDestroyScreen);
    signalBus_->Unsubscribe<PopupBlurBgShowedSignal>(this, &ScreenManager::OnPopupBlurBgShowed);
}

// The reference is stored as a plain Component, so it is cast back here; an empty one gives null.
UIModule::RootUICanvas* ScreenManager::RootUICanvas() const {
    return dynamic_cast<UIModule::RootUICanvas*>(rootUICanvas_.Get());
}
void ScreenManager::SetRootUICanvas(UIModule::RootUICanvas* canvas) { rootUICanvas_ = canvas; }

// ---- loading ----------------------------------------------------------------

Engine::Async::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::GetScreen(ScreenType type) {
    // Each pass ends with a presenter, an exception or, after a scene change, another try. The
    // cache is read again each time because another caller may have filled it during the wait.
    for (;;) {
        if (auto* cached = typeToLoadedScreenPresenter_.Find(type.Type)) co_return *cached;
        auto pending = typeToPendingScreen_.find(type.Type);
        // Callers asking for the same class during its load share one entry: the first starts the
        // load, the second finds it and awaits the same task, so only one view is made.
        if (pending == typeToPendingScreen_.end()) {
            PendingLoad load{++nextLoadId_, InstantiateScreen(type, generation_)};
            pending = typeToPendingScreen_.emplace(type.Type, std::move(load)).first;
        }
        // Copied because the entry can be erased, or the iterator invalidated by a rehash, while
        // this coroutine is suspended.
        const PendingLoad load = pending->second;
        std::shared_ptr<IScreenPresenter> presenter;
        std::exception_ptr error;
        try {
            presenter = co_await load.Load;
        } catch (...) {
            error = std::current_exception();
        }
        // Forgotten on failure too, so a later request tries again.
        auto still = typeToPendingScreen_.find(type.Type);
        // The Id protects a newer load. If load 1 is pending, a clean-up empties the map and a new
        // request stores load 2, then load 1 on finishing sees Id 2 and leaves that entry alone.
        if (still != typeToPendingScreen_.end() && still->second.Id == load.Id)
            typeToPendingScreen_.erase(still);
        if (error) std::rethrow_exception(error);
        if (presenter) co_return presenter;
        // The load began before a scene change: ask again in the new scene.
    }
}

Engine::Async::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::InstantiateScreen(ScreenType type,
                                                                                         std::uint64_t generation) {
    // Created before the first wait, so it comes from the container current when the load began;
    // the generation check below depends on that.
    std::shared_ptr<IScreenPresenter> presenter = type.Create();
    const std::string key = ScreenInfoOf(*presenter).AssetScreenPath();
    Engine::GameObject* templ = co_await gameAssets_->LoadAssetAsync<Engine::GameObject>(key, true, "");
    // The argument is the count when the load began, the member is the count now. A load begun at
    // 3 that resumes after one clean-up compares 3 with 4 and yields null, which makes GetScreen
    // try again.
    if (generation != generation_) {
        // Created in the container of a scene that is being left: not kept.
        retired_.push_back(std::move(presenter));
        co_return nullptr;
    }
    if (templ == nullptr) throw Engine::InvalidOperationException("The view template '" + key + "' is empty.");
    // The root is read after the wait, so the view goes under the one set now, not the one set
    // when the load began.
    Engine::Transform* parent = CheckPopupIsOverlay(presenter.get()) ? CurrentOverlayRoot() : CurrentRootScreen();
    Engine::GameObject* instance = Engine::Object::Instantiate(templ, parent);
    auto* view = instance->GetComponent<IScreenView>();
    if (view == nullptr) {
        // No presenter refers to the new object yet, so it is destroyed here or it would stay in
        // the scene.
        Engine::Object::Destroy(instance);
        throw Engine::InvalidOperationException("The view template '" + key + "' has no screen view on its root.");
    }
    presenter->SetView(view);
    // Cached only once the view is set, so a request answered from the cache never gets a
    // presenter still waiting for its template. Nothing is awaited since the generation check, so
    // the entry belongs to the current scene.
    typeToLoadedScreenPresenter_.Set(type.Type, presenter);
    co_return presenter;
}

Engine::Async::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::OpenScreen(ScreenType type) {
    std::shared_ptr<IScreenPresenter> next = co_await GetScreen(type);
    if (next == nullptr) {
        Engine::Console::LogError("The " + SimpleTypeName(type.Type) + " screen does not exist");
        co_return nullptr;
    }
    // A reused view may still be parked under the hidden root; OnShowScreen moves it when the
    // presenter reports itself shown.
    co_await next->OpenViewAsync();
    co_return next;
}

Engine::Async::Task<std::shared_ptr<IScreenPresenter>> ScreenManager::OpenScreenWithModel(ScreenType type,
                                                                                           OpenWithModel open) {
    std::shared_ptr<IScreenPresenter> next = co_await GetScreen(type);
    if (next == nullptr) {
        Engine::Console::LogError("The " + SimpleTypeName(type.Type) + " screen does not exist");
        co_return nullptr;
    }
    // Moves a view that may be parked back under its live root before the callback receives the
    // presenter.
    next->SetViewParent(RootFor(*next));
    co_await open(*next);
    co_return next;
}

// ---- closing ----------------------------------------------------------------

Engine::Async::Task<> ScreenManager::CloseCurrentScreen() {
    // Closing with an empty stack does nothing. Otherwise the top is not popped here; its close
    // signal makes OnCloseScreen do that.
    if (activeScreens_.empty()) co_return;
    co_await activeScreens_.back()->CloseViewAsync();
}

void ScreenManager::CloseAllScreen() {
    // The stack is emptied before the first close. Otherwise each close signal would find its
    // screen on top and OnCloseScreen would reopen the one below.
    const std::vector<IScreenPresenter*> screens = std::exchange(activeScreens_, {});
    for (IScreenPresenter* screen : screens) screen->CloseViewAsync().Forget();
    currentActiveScreen_->SetValue(nullptr);
    previousActiveScreen_ = nullptr;
}

Engine::Async::Task<> ScreenManager::CloseAllScreenAsync() {
    // Taken out first for the same reason as in CloseAllScreen. The current and previous screens
    // are also reset before the wait, so they read as null while the closes are still running.
    const std::vector<IScreenPresenter*> screens = std::exchange(activeScreens_, {});
    std::vector<Engine::Async::Task<>> closes;
    for (IScreenPresenter* screen : screens) closes.push_back(screen->CloseViewAsync());
    currentActiveScreen_->SetValue(nullptr);
    previousActiveScreen_ = nullptr;
    co_await Engine::Async::WhenAll(closes);
}

void ScreenManager::CleanUpAllScreen() {
    // Emptied before the presenters are disposed, so a close signal sent during Dispose would find
    // no screen below to reopen.
    activeScreens_.clear();
    currentActiveScreen_->SetValue(nullptr);
    previousActiveScreen_ = nullptr;
    // Presenters attached by OnManualInitScreen have a use_count of 0, because their shared_ptr
    // owns nothing. They are left to the scene container and not moved to retired_.
    for (auto& [type, presenter] : typeToLoadedScreenPresenter_) {
        if (presenter->ScreenStatus() == UIModule::ScreenStatus::Opened) presenter->Dispose();
        // Kept alive until their views end with the old scene: a transition
        // still running may come back to them.
        if (presenter.use_count() > 0) retired_.push_back(presenter);
    }
    typeToLoadedScreenPresenter_.Clear();
    // Loads in flight belong to the scene being left; they finish unkept.
    typeToPendingScreen_.clear();
    // Makes the loads still in flight fail the comparison in InstantiateScreen.
    ++generation_;
}

// ---- signal handlers ----------------------------------------------------------

Engine::Transform* ScreenManager::RootFor(IScreenPresenter& presenter) const {
    return CheckPopupIsOverlay(&presenter) ? CurrentOverlayRoot() : CurrentRootScreen();
}

void ScreenManager::RemoveActive(const IScreenPresenter* presenter) {
    // Does nothing when the presenter is not in the stack.
    std::erase(activeScreens_, presenter);
}

// Makes the shown screen current and puts it on top. With A open and B shown, the stack goes from
// [A] to [A, B]; A is then closed if B asks for that, hidden if B is a full screen, or left
// visible if B is a popup.
void ScreenManager::OnShowScreen(const ScreenShowSignal& signal) {
    IScreenPresenter* shown = signal.ScreenPresenter;
    if (shown == nullptr) return;
    previousActiveScreen_ = currentActiveScreen_->Value();
    currentActiveScreen_->SetValue(shown);
    shown->SetViewParent(RootFor(*shown));
    // Removed before being pushed, so a screen shown again moves to the top instead of appearing
    // twice.
    RemoveActive(shown);
    activeScreens_.push_back(shown);
    // Nothing lies beneath on a first show, after a close has cleared the current screen, or when
    // the same screen is shown again.
    if (previousActiveScreen_ == nullptr || previousActiveScreen_ == shown) return;
    if (shown->IsClosePrevious()) {
        // The closing screen is no longer on top, so its close signal takes the RemoveActive
        // branch of OnCloseScreen and reopens nothing.
        previousActiveScreen_->CloseViewAsync().Forget();
        previousActiveScreen_ = nullptr;
        return;
    }
    // OnOverlap is called for popups and full screens alike; only a full screen also hides what it
    // covers.
    previousActiveScreen_->OnOverlap();
    if (!CheckScreenIsPopup(shown)) previousActiveScreen_->HideView();
}

void ScreenManager::OnCloseScreen(const ScreenCloseSignal& signal) {
    IScreenPresenter* presenter = signal.ScreenPresenter;
    if (!activeScreens_.empty() && activeScreens_.back() == presenter) {
        // Cleared before the screen below is shown, so OnShowScreen records no previous screen and
        // does not hide or close the one that has just closed.
        currentActiveScreen_->SetValue(nullptr);
        activeScreens_.pop_back();
        if (!activeScreens_.empty()) {
            IScreenPresenter* below = activeScreens_.back();
            // With [A, B] and B closed, A was hidden if B was a full screen, so it is opened again
            // and its own signal makes it current. If B was a popup, A is still Opened and sends
            // no signal, so OnShowScreen is called directly.
            if (below->ScreenStatus() != UIModule::ScreenStatus::Opened)
                below->OpenViewAsync().Forget();
            else
                OnShowScreen(ScreenShowSignal{below});
        }
    } else {
        RemoveActive(presenter);
    }
    // Parking happens wherever the presenter stood in the stack. It keeps the view for a later
    // open instead of destroying it.
    if (presenter != nullptr) presenter->SetViewParent(CurrentHiddenRoot());
}

void ScreenManager::OnManualInitScreen(const ManualInitScreenSignal& signal) {
    IScreenPresenter* presenter = signal.ScreenPresenter;
    if (presenter == nullptr) return;
    // Uses the dynamic class, the same key GetScreen looks up, so later requests find this
    // presenter. A class already cached keeps its first presenter.
    const std::type_index type = typeid(*presenter);
    if (typeToLoadedScreenPresenter_.ContainsKey(type)) return;
    const std::string& key = ScreenInfoOf(*presenter).AssetScreenPath();
    Engine::Transform* root = CurrentRootScreen();
    Engine::Transform* child = root != nullptr ? root->Find(key) : nullptr;
    // A missing root, a missing child and a child without a screen view all end as null and share
    // the one error below.
    IScreenView* view = child != nullptr ? child->GetGameObject()->GetComponent<IScreenView>() : nullptr;
    if (view == nullptr) {
        // Not cached: a later request of this class loads the view template
        // instead of handing out a presenter without a view.
        logService_->Error("The " + key + " object may be not instantiated in the RootUICanvas!!!");
        return;
    }
    // The scene container owns the presenter; the cache only refers to it.
    typeToLoadedScreenPresenter_.Set(type,
                                     std::shared_ptr<IScreenPresenter>(std::shared_ptr<void>(), presenter));
    presenter->SetView(view);
    // Binding starts only once the view is set, and is not waited for.
    if (signal.IncludingBindData) presenter->BindData().Forget();
}

void ScreenManager::OnDestroyScreen(const ScreenSelfDestroyedSignal& signal) {
    IScreenPresenter* presenter = signal.ScreenPresenter;
    if (presenter == nullptr) return;
    // The raw pointers to this presenter are cleared here and in RemoveActive below, since it may
    // be released once its view is gone.
    if (previousActiveScreen_ == presenter) previousActiveScreen_ = nullptr;
    // A destroyed screen is not current any more.
    if (currentActiveScreen_->Value() == presenter) currentActiveScreen_->SetValue(nullptr);
    // The cache entry is found by class, not by pointer.
    const std::type_index type = typeid(*presenter);
    if (auto* cached = typeToLoadedScreenPresenter_.Find(type)) {
        // Released later: this runs inside the presenter's own handler.
        if (cached->use_count() > 0) retired_.push_back(*cached);
        typeToLoadedScreenPresenter_.Remove(type);
    }
    RemoveActive(presenter);
}

void ScreenManager::OnPopupBlurBgShowed() {
    // A previous screen already hidden is not hidden a second time.
    if (previousActiveScreen_ != nullptr &&
        previousActiveScreen_->ScreenStatus() != UIModule::ScreenStatus::Hide)
        previousActiveScreen_->HideView();
}

bool ScreenManager::CheckScreenIsPopup(const IScreenPresenter* presenter) {
    // The cast of a null pointer gives null, so no presenter counts as no popup.
    return dynamic_cast<const PopupPresenterMarker*>(presenter) != nullptr;
}

bool ScreenManager::CheckPopupIsOverlay(const IScreenPresenter* presenter) {
    // Also keeps null away from the dereference below. A popup without PopupInfoAttribute goes
    // under the show root.
    if (!CheckScreenIsPopup(presenter)) return false;
    const auto* info = Engine::Reflection::TypeRegistry::Default().GetAttributeOf<PopupInfoAttribute>(*presenter);
    return info != nullptr && info->IsOverlay();
}

void ScreenManager::QuitApplication() { Engine::Application::Quit(); }

// ---- back key -------------------------------------------------------------------

void ScreenManager::Update() {
    // Presenters let go of are released once their views have ended.
    std::erase_if(retired_, [](const std::shared_ptr<IScreenPresenter>& presenter) {
        // A count of 1 means retired_ holds the last reference, and a null transform that the view
        // has ended. Both are needed: a transition still running may hold the presenter or use its
        // view.
        return presenter.use_count() == 1 && presenter->CurrentTransform() == nullptr;
    });
    if (!Engine::Input::GetKeyDown(Engine::Input::BackKey) || !enableBackToClose_) return;
    // With [A, B] the key closes B; with [A] it leaves A open and asks about quitting.
    if (activeScreens_.size() > 1) {
        Engine::Console::Log("Close last screen");
        activeScreens_.back()->CloseViewAsync().Forget();
        return;
    }
    Engine::Console::Log("Show popup confirm quit app");
    auto model = std::make_shared<NotificationPopupModel>();
    model->Type = NotificationType::Option;
    model->Title = "Are you sure?";
    model->Content = "Do you really want to quit?";
    // Captures this, so the manager must still exist when the popup's OK action runs.
    model->OkNoticeAction = [this] { QuitApplication(); };
    OpenScreen<NotificationPopupPresenter, NotificationPopupModel>(model).Forget();
}

}  // namespace Tarnwell::Scripts::UIModule
