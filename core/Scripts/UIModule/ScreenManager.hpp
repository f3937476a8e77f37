#pragma once
// The one place screens and popups are opened, stacked, hidden, parked and
// forgotten, and the answer to the back key. One presenter per presenter class
// is created in the current scene's container; its view template is loaded
// once by the key of the class's screen attribute, and its view is kept,
// parked under the closed-views root when closed, until a new scene starts
// loading. The stack follows the presenters' signals, which arrive
// synchronously inside the presenters' own open and close.
//
//     auto* home = co_await screens.OpenScreen<HomePresenter>();
//     screens.CurrentActiveScreen().Subscribe([](IScreenPresenter* top) { ... });
//
// The back key closes the top screen, or, with one screen or none, asks
// whether to quit (the notification popup).
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::UIModule {

class ScreenManager : public Engine::Component, public IScreenManager, public Engine::DI::IDisposable {
public:
    ScreenManager();
    ScreenManager(const ScreenManager&) = delete;

    static auto InjectMethods() { return Engine::DI::Methods(&ScreenManager::Init); }
    virtual void Init(Engine::DI::SignalBus& signalBus, Utilities::ILogService& logService,
                      AssetLibrary::IGameAssets& gameAssets);

    using IScreenManager::GetScreen;
    using IScreenManager::OpenScreen;

    Engine::Async::Task<std::shared_ptr<IScreenPresenter>> GetScreen(ScreenType type) override;
    Engine::Async::Task<std::shared_ptr<IScreenPresenter>> OpenScreen(ScreenType type) override;
    Engine::Async::Task<std::shared_ptr<IScreenPresenter>> OpenScreenWithModel(ScreenType type,
                                                                               OpenWithModel open) override;
    Engine::Async::Task<> CloseCurrentScreen() override;
    void CloseAllScreen() override;
    Engine::Async::Task<> CloseAllScreenAsync() override;
    void CleanUpAllScreen() override;

    Engine::Transform* CurrentRootScreen() const override { return currentRootScreen_.Get(); }
    void SetCurrentRootScreen(Engine::Transform* root) override { currentRootScreen_ = root; }
    Engine::Transform* CurrentHiddenRoot() const override { return currentHiddenRoot_.Get(); }
    void SetCurrentHiddenRoot(Engine::Transform* root) override { currentHiddenRoot_ = root; }
    Engine::Transform* CurrentOverlayRoot() const override { return currentOverlayRoot_.Get(); }
    void SetCurrentOverlayRoot(Engine::Transform* root) override { currentOverlayRoot_ = root; }
    UIModule::RootUICanvas* RootUICanvas() const override;
    void SetRootUICanvas(UIModule::RootUICanvas* canvas) override;
    Engine::Rx::ReactiveProperty<IScreenPresenter*>& CurrentActiveScreen() override { return *currentActiveScreen_; }

    void Dispose() override;

    // The stack, bottom first (for tools and tests).
    const std::vector<IScreenPresenter*>& ActiveScreens() const { return activeScreens_; }

protected:
    void Update() override;

private:
    struct PendingLoad {
        std::uint64_t Id = 0;
        Engine::Async::Task<std::shared_ptr<IScreenPresenter>> Load;
    };

    Engine::Async::Task<std::shared_ptr<IScreenPresenter>> InstantiateScreen(ScreenType type,
                                                                             std::uint64_t generation);
    void OnShowScreen(const ScreenShowSignal& signal);
    void OnCloseScreen(const ScreenCloseSignal& signal);
    void OnManualInitScreen(const ManualInitScreenSignal& signal);
    void OnDestroyScreen(const ScreenSelfDestroyedSignal& signal);
    void OnPopupBlurBgShowed();
    Engine::Transform* RootFor(IScreenPresenter& presenter) const;
    static bool CheckScreenIsPopup(const IScreenPresenter* presenter);
    static bool CheckPopupIsOverlay(const IScreenPresenter* presenter);
    void QuitApplication();
    void RemoveActive(const IScreenPresenter* presenter);

    std::vector<IScreenPresenter*> activeScreens_;
    std::unique_ptr<Engine::Rx::ReactiveProperty<IScreenPresenter*>> currentActiveScreen_;
    IScreenPresenter* previousActiveScreen_ = nullptr;
    Engine::OrderedMap<std::type_index, std::shared_ptr<IScreenPresenter>> typeToLoadedScreenPresenter_;
    std::unordered_map<std::type_index, PendingLoad> typeToPendingScreen_;
    Engine::DI::SignalBus* signalBus_ = nullptr;
    Utilities::ILogService* logService_ = nullptr;
    AssetLibrary::IGameAssets* gameAssets_ = nullptr;
    bool enableBackToClose_ = true;
    bool subscribed_ = false;
    Engine::DI::SubscriptionToken startLoadingToken_;
    std::vector<std::shared_ptr<IScreenPresenter>> retired_;
    // Counts clean-ups: a load that started before the last one is stale.
    std::uint64_t generation_ = 0;
    std::uint64_t nextLoadId_ = 0;
    Engine::Ref<Engine::Transform> currentRootScreen_;
    Engine::Ref<Engine::Transform> currentHiddenRoot_;
    Engine::Ref<Engine::Transform> currentOverlayRoot_;
    Engine::Ref<Engine::Component> rootUICanvas_;
};

}  // namespace Tarnwell::Scripts::UIModule
