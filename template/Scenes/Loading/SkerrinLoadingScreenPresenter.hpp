#pragma once
// The first screen of the application: once its view is ready it opens and
// runs the start-up work side by side, showing the progress on the view's bar,
// then loads the next scene ("1.MainScene") without activating it, fills the
// bar, activates the scene and asks the ads facade for the banner.
//
// The start-up work, begun in this order, all at once:
//   - a pool of three audio-source objects under the persistent
//     "objectPoolContainer" (tracked);
//   - the Preload hook (not tracked);
//   - the wait for the app-open ad, at most LoadingTimeToShowAOA seconds
//     (tracked);
//   - the tables (their download and read progress signals tracked) and the
//     player's records (tracked), side by side, each followed by its hook,
//     then OnBlueprintAndUserDataLoaded.
// Then OnLoadingCompleted and the scene switch.
//
// Progress: each tracked item gives 0 to 1; the bar's target is the sum over
// 1 + the number of items, and only ever moves forward. The scene load is the
// last item.
//
// A step that fails is written to the console as an error naming the step,
// counts as done, and the loading goes on, so the player is not left on the
// bar. Only a next scene that cannot be loaded stops the loading (logged).
// Progress subscriptions end with the presenter, whether or not their signal
// reached 1.
//
// A game derives from it to change the hooks and the next scene's name; the
// sequence itself stays as it is. Main thread only; the table read progress,
// fired from worker threads, is handed to the main thread first.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Assets/AsyncOperationHandle.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Async/WhenAll.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "template/UserData/UserDataManager.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

class SkerrinLoadingScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinLoadingScreenView> {
public:
    static constexpr const char* ScreenKey = "SkerrinLoadingScreenView";
    static constexpr const char* DefaultNextSceneName = "1.MainScene";
    static constexpr const char* PoolContainerName = "objectPoolContainer";
    static constexpr int AudioSourcePoolSize = 3;

    using Inject =
        Engine::DI::Deps<Engine::DI::SignalBus&, ThirdPartyServices::SkerrinAdServiceWrapper&,
                         ::Core::AdsServices::IAOAAdService&, ::Blueprints::BlueprintReaderManager&,
                         UserData::UserDataManager&, Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                         Tarnwell::Scripts::Utilities::ObjectPoolManager&>;
    SkerrinLoadingScreenPresenter(Engine::DI::SignalBus& signalBus,
                                  ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper,
                                  ::Core::AdsServices::IAOAAdService& aoaAdService,
                                  ::Blueprints::BlueprintReaderManager& blueprintReaderManager,
                                  UserData::UserDataManager& userDataManager,
                                  Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                  Tarnwell::Scripts::Utilities::ObjectPoolManager& objectPoolManager);
    ~SkerrinLoadingScreenPresenter() override;
    SkerrinLoadingScreenPresenter(const SkerrinLoadingScreenPresenter&) = delete;
    SkerrinLoadingScreenPresenter& operator=(const SkerrinLoadingScreenPresenter&) = delete;

    virtual std::string NextSceneName() const { return DefaultNextSceneName; }
    virtual Engine::Async::Task<> OnBlueprintLoaded() { return Engine::Async::CompletedTask(); }
    virtual Engine::Async::Task<> OnUserDataLoaded() { return Engine::Async::CompletedTask(); }
    virtual Engine::Async::Task<> OnBlueprintAndUserDataLoaded() { return Engine::Async::CompletedTask(); }
    virtual Engine::Async::Task<> OnLoadingCompleted() { return Engine::Async::CompletedTask(); }
    virtual Engine::Async::Task<> Preload() { return Engine::Async::CompletedTask(); }

    // Starts the loading (once) and completes at once.
    Engine::Async::Task<> BindData() override;

    float LoadingProgress() const { return loadingProgress_; }
    int LoadingSteps() const { return loadingSteps_; }
    Engine::GameObject* ObjectPoolContainer() const { return objectPoolContainer_.Get(); }

protected:
    void OnViewReady() override;

    Engine::Async::Task<> CreateObjectPool(std::string key, int initialPoolSize);
    Engine::Async::Task<> WaitForAoa();
    Engine::Async::Task<> LoadBlueprint();
    Engine::Async::Task<> LoadUserData();
    Engine::Async::Task<> LoadNextScene();

    // For derived presenters: loads the keys for the next scene (released with
    // it), each load tracked; completes when all are loaded.
    template <class T>
    Engine::Async::Task<> PreloadAssets(std::vector<std::string> keys) {
        std::vector<Engine::Async::Task<>> loads;
        for (auto& handle : gameAssets_.PreloadAsync<T>(NextSceneName(), keys))
            loads.push_back(Discard(TrackProgress(std::move(handle))));
        co_await Engine::Async::WhenAll(loads);
    }

    // Tracking. A task: one item, done when the task ends (a failure counts as
    // done and is logged under stepName).
    Engine::Async::Task<> TrackProgress(Engine::Async::Task<> task, std::string stepName);
    // A progress signal (a Percent from 0 to 1): one item that follows it until
    // it reaches 1.
    template <class TSignal>
    void TrackProgress() {
        auto follower = std::make_shared<SignalFollower>();
        followers_.push_back(follower);
        ++loadingSteps_;
        const std::weak_ptr<SignalFollower> weak = follower;
        const std::weak_ptr<char> alive = lifetime_;
        follower->Bus = &SignalBus;
        follower->Token = SignalBus.template Subscribe<TSignal>(
            [this, weak, alive](const TSignal& signal) {
                const float percent = signal.Percent();
                // The read progress comes from worker threads: the sum and the
                // bar change on the main thread only.
                Engine::Async::Dispatcher::Post([this, weak, alive, percent] {
                    if (alive.expired()) return;
                    if (auto live = weak.lock()) FollowSignal(*live, percent);
                });
            },
            [alive] { return !alive.expired(); });
    }
    // A load handle: one item following the handle's progress, 1 once it is
    // done; yields its result.
    template <class T>
    Engine::Async::Task<Engine::Assets::AssetResult<T>> TrackProgress(
        Engine::Assets::AsyncOperationHandle<T> handle) {
        ++loadingSteps_;
        const std::weak_ptr<char> alive = lifetime_;
        float last = 0.0f;
        while (handle.IsValid() && !handle.IsDone()) {
            AddProgress(last, handle.PercentComplete());
            co_await Engine::Async::NextFrame();
            if (alive.expired()) co_return co_await handle;
        }
        AddProgress(last, 1.0f);
        co_return co_await handle;
    }

    void SetLoadingProgress(float value);

    float loadingProgress_ = 0.0f;
    int loadingSteps_ = 0;
    Engine::Ref<Engine::GameObject> objectPoolContainer_;

private:
    struct SignalFollower {
        Engine::DI::SignalBus* Bus = nullptr;
        Engine::DI::SubscriptionToken Token;
        float Last = 0.0f;
        bool Done = false;
    };

    template <class T>
    static Engine::Async::Task<> Discard(Engine::Async::Task<T> task) {
        co_await task;
    }

    Engine::Async::Task<> RunLoading();
    Engine::Async::Task<> LoadTablesAndRecords();
    Engine::Async::Task<> LoadTables();
    Engine::Async::Task<> LoadRecords();
    // Adds value - last to the sum; last becomes value.
    void AddProgress(float& last, float value);
    void FollowSignal(SignalFollower& follower, float percent);
    void StopFollowing(SignalFollower& follower);

    ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper_;
    ::Core::AdsServices::IAOAAdService& aoaAdService_;
    ::Blueprints::BlueprintReaderManager& blueprintReaderManager_;
    UserData::UserDataManager& userDataManager_;
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    Tarnwell::Scripts::Utilities::ObjectPoolManager& objectPoolManager_;

    bool started_ = false;
    std::vector<std::shared_ptr<SignalFollower>> followers_;
    // Work still running after the presenter is gone (a worker thread's
    // progress, a step finishing late) tests this first.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
