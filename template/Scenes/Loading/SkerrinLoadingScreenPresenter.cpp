/*
 * Runs the start-up as a tree of coroutines under RunLoading: the parallel steps, the completion
 * hook, then the scene switch. BindData starts that tree once and doesn't wait for it. Tracked
 * items raise loadingSteps_ when they begin and loadingProgress_ as they advance;
 * SetLoadingProgress passes the ratio to the view. Guarded turns a step's exception into a log
 * line, so later steps still run. After an await, members are touched only once a weak copy of
 * lifetime_ shows that the presenter still exists.
 */
#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"

#include <exception>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/Object.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

namespace {

// A start-up step's failure: logged with the step's name; the loading goes on.
Engine::Async::Task<> Guarded(Engine::Async::Task<> step, std::string stepName) {
    // The failure stops here and doesn't reach whoever awaits the step. Rethrowing it sorts it by
    // type: a std::exception gives its what() text, anything else leaves "unknown error".
    std::exception_ptr failure;
    try {
        co_await step;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    Engine::Console::LogError("The loading step " + stepName + " failed: " + reason +
                              ". The loading goes on without it.");
}

// The bus the project's services live on: a scene's own bus ends with its
// scene, which the switch to the next scene unloads.
Engine::DI::SignalBus& ProjectBus(Engine::DI::SignalBus& bus) {
    Engine::DI::SignalBus* root = &bus;
    while (root->Parent() != nullptr) root = root->Parent();
    return *root;
}

}  // namespace

SkerrinLoadingScreenPresenter::SkerrinLoadingScreenPresenter(
    Engine::DI::SignalBus& signalBus, ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper,
    ::Core::AdsServices::IAOAAdService& aoaAdService,
    ::Blueprints::BlueprintReaderManager& blueprintReaderManager, UserData::UserDataManager& userDataManager,
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
    Tarnwell::Scripts::Utilities::ObjectPoolManager& objectPoolManager)
    : SkerrinBaseScreenPresenter(signalBus),
      adServiceWrapper_(adServiceWrapper),
      aoaAdService_(aoaAdService),
      blueprintReaderManager_(blueprintReaderManager),
      userDataManager_(userDataManager),
      gameAssets_(gameAssets),
      objectPoolManager_(objectPoolManager) {}

SkerrinLoadingScreenPresenter::~SkerrinLoadingScreenPresenter() {
    // A progress signal that never reached 1 must not keep a handler that
    // points at a presenter that is gone.
    for (const auto& follower : followers_) StopFollowing(*follower);
}

void SkerrinLoadingScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    OpenViewAsync().Forget();
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::BindData() {
    // A second call must not create another container or run the steps again.
    if (started_) return Engine::Async::CompletedTask();
    started_ = true;
    auto* container = Engine::GameObject::Create(PoolContainerName);
    Engine::Object::DontDestroyOnLoad(container);
    objectPoolContainer_ = container;
    // Starting at 1 keeps the division in SetLoadingProgress valid and leaves a share that no
    // tracked item fills. With the default hooks six items are tracked, so the target stands at
    // 6/7, about 0.86, until CompleteLoading asks for 1.
    loadingSteps_ = 1;
    SetLoadingProgress(0.0f);
    RunLoading().Forget();
    return Engine::Async::CompletedTask();
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::RunLoading() {
    // Lives in the coroutine's frame, so it can still be tested after the presenter and its
    // lifetime_ are gone.
    const std::weak_ptr<char> alive = lifetime_;
    std::vector<Engine::Async::Task<>> steps;
    steps.push_back(
        CreateObjectPool(Tarnwell::Scripts::Utilities::AudioService::AudioSourceKey, AudioSourcePoolSize));
    steps.push_back(Guarded(Preload(), "Preload"));
    steps.push_back(WaitForAoa());
    steps.push_back(LoadTablesAndRecords());
    co_await Engine::Async::WhenAll(steps);
    if (alive.expired()) co_return;
    co_await Guarded(OnLoadingCompleted(), "OnLoadingCompleted");
    if (alive.expired()) co_return;
    try {
        co_await LoadNextScene();
    } catch (const std::exception& error) {
        Engine::Console::LogError(std::string("The next scene could not be loaded: ") + error.what());
    }
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadTablesAndRecords() {
    const std::weak_ptr<char> alive = lifetime_;
    // The tables begin first and go on in the background; the records load
    // (and announce themselves) within this call, before any table reports.
    std::vector<Engine::Async::Task<>> both;
    both.push_back(LoadTables());
    both.push_back(LoadRecords());
    // Each task includes its own hook, so both single hooks have ended before the combined one
    // starts.
    co_await Engine::Async::WhenAll(both);
    if (alive.expired()) co_return;
    co_await Guarded(OnBlueprintAndUserDataLoaded(), "OnBlueprintAndUserDataLoaded");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadTables() {
    const std::weak_ptr<char> alive = lifetime_;
    // LoadBlueprint returns the reader's bare task, so the guard is applied here; the hook runs
    // even when the tables failed.
    co_await Guarded(LoadBlueprint(), "LoadBlueprint");
    if (alive.expired()) co_return;
    co_await Guarded(OnBlueprintLoaded(), "OnBlueprintLoaded");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadRecords() {
    const std::weak_ptr<char> alive = lifetime_;
    // TrackProgress, inside LoadUserData, already guards this task.
    co_await LoadUserData();
    if (alive.expired()) co_return;
    co_await Guarded(OnUserDataLoaded(), "OnUserDataLoaded");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::CreateObjectPool(std::string key, int initialPoolSize) {
    Engine::Transform* root = objectPoolContainer_ ? objectPoolContainer_->GetTransform() : nullptr;
    // This lambda is a coroutine, so its inputs are parameters, which the coroutine's frame keeps.
    // Captures would live in the lambda object, which is gone once this method returns.
    auto pool = [](Tarnwell::Scripts::Utilities::ObjectPoolManager& manager, std::string poolKey, int size,
                   Engine::Transform* poolRoot) -> Engine::Async::Task<> {
        co_await manager.CreatePool(std::move(poolKey), size, poolRoot);
    };
    return TrackProgress(pool(objectPoolManager_, key, initialPoolSize, root),
                         "CreateObjectPool(" + key + ")");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::WaitForAoa() {
    auto wait = [](::Core::AdsServices::IAOAAdService& service) -> Engine::Async::Task<> {
        const double start = Engine::Time::RealtimeSinceStartupAsDouble();
        // Whichever comes first ends the wait: the ad was shown, or more than the limit has passed
        // since start.
        auto done = [&service, start] {
            return service.IsShowedFirstOpen() ||
                   Engine::Time::RealtimeSinceStartupAsDouble() - start > service.LoadingTimeToShowAOA();
        };
        co_await Engine::Async::WaitUntil(done);
    };
    return TrackProgress(wait(aoaAdService_), "WaitForAoa");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadBlueprint() {
    // Both subscriptions are in place before the load is called, so progress fired during that
    // call is counted.
    TrackProgress<::Blueprints::LoadBlueprintDataProgressSignal>();
    TrackProgress<::Blueprints::ReadBlueprintProgressSignal>();
    return blueprintReaderManager_.LoadBlueprint();
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadUserData() {
    return TrackProgress(userDataManager_.LoadUserData(), "LoadUserData");
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::LoadNextScene() {
    const std::weak_ptr<char> alive = lifetime_;
    const std::string sceneName = NextSceneName();
    // Set before the signal, so a handler that reads the name already gets the next scene's.
    Tarnwell::Scripts::UIModule::SceneDirector::CurrentSceneName = sceneName;
    SignalBus.Fire(Tarnwell::Scripts::UIModule::StartLoadingNewSceneSignal{});
    auto handle = gameAssets_.LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single, false);
    // A new item raises the count, so the ratio can drop: with five items done it goes from 5/6 to
    // 5/7. The view ignores the lower target.
    const Engine::Assets::SceneInstance scene = co_await TrackProgress(handle);
    if (alive.expired()) co_return;
    if (HasLiveView()) co_await View->CompleteLoading();
    if (alive.expired()) co_return;

    // The activation unloads the loading scene, this presenter and its scene's
    // bus with it: from here on only project-wide services are used.
    Engine::DI::SignalBus& projectBus = ProjectBus(SignalBus);
    ThirdPartyServices::SkerrinAdServiceWrapper& ads = adServiceWrapper_;
    // No lifetime check follows, because the presenter is expected to be gone; the calls below use
    // only locals and a static function.
    co_await scene.ActivateAsync();
    projectBus.Fire(Tarnwell::Scripts::UIModule::FinishLoadingNewSceneSignal{});
    Engine::Assets::Resources::UnloadUnusedAssets().Forget();
    ads.ShowBannerAd();
}

Engine::Async::Task<> SkerrinLoadingScreenPresenter::TrackProgress(Engine::Async::Task<> task,
                                                                   std::string stepName) {
    // Counted before the await, so the item weighs on the ratio while it runs. Its end adds
    // exactly 1, after a failure too.
    ++loadingSteps_;
    const std::weak_ptr<char> alive = lifetime_;
    co_await Guarded(std::move(task), std::move(stepName));
    if (alive.expired()) co_return;
    SetLoadingProgress(loadingProgress_ + 1.0f);
}

void SkerrinLoadingScreenPresenter::SetLoadingProgress(float value) {
    loadingProgress_ = value;
    if (HasLiveView()) View->SetProgress(loadingProgress_ / static_cast<float>(loadingSteps_));
}

void SkerrinLoadingScreenPresenter::AddProgress(float& last, float value) {
    // Adds only the change since the last report: 0.3 and then 0.7 add 0.3 and 0.4, so the item
    // has given 0.7, not 1.0.
    SetLoadingProgress(loadingProgress_ + (value - last));
    last = value;
}

void SkerrinLoadingScreenPresenter::FollowSignal(SignalFollower& follower, float percent) {
    // Reports are posted to the main thread, so some may still be queued when the item ends; they
    // are dropped here.
    if (follower.Done) return;
    AddProgress(follower.Last, percent);
    if (percent >= 1.0f) StopFollowing(follower);
}

void SkerrinLoadingScreenPresenter::StopFollowing(SignalFollower& follower) {
    // Reached both at 1 and from the destructor; Done makes the second call do nothing.
    if (follower.Done) return;
    follower.Done = true;
    if (follower.Bus != nullptr && follower.Token.Valid()) follower.Bus->TryUnsubscribe(follower.Token);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
