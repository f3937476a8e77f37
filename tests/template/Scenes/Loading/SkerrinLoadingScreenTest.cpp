// The template's loading screen on a headless project built by the kit's and
// the template's installers: the start-up work side by side with a bar that
// only moves forward, the next scene loaded inactive and shown only once the
// bar is full; the app-open wait, the progress signals from worker threads,
// a failing step, the view's bar, and how the screen looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/TarnwellInstaller.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Audio/AudioSource.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/Context.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "engine/UI/UISystem.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "template/Installers/SkerrinLocalDataInstaller.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"
#include "template/Scenes/Loading/SkerrinLoadingSceneInstaller.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Scenes/TemplateViews.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace LoadingTests {

using namespace Engine;
using Tarnwell::Scripts::UIModule::RootUICanvas;
using Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingSceneInstaller;
using Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenPresenter;
using Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenView;

// Both names are registered with SceneManager and AssetCatalog in SetUp. The second must equal the
// name the loading screen asks for, because NextSceneIsActive compares it with the active scene's
// name; a mismatch would leave the loops running to their frame limit.
constexpr const char* LoadingSceneName = "0.LoadingScene";
constexpr const char* NextSceneName = "1.MainScene";

// An app-open ad service whose first ad shows when the test says so.
class ScriptedAoa : public ::Core::AdsServices::IAOAAdService {
public:
    bool IsShowingAd() const override { return false; }
    bool IsShowedFirstOpen() const override { return ShowedFirstOpen; }
    bool IsResumedFromAdsOrIAP() const override { return false; }
    void SetIsResumedFromAdsOrIAP(bool) override {}
    float LoadingTimeToShowAOA() const override { return TimeToShow; }
    void ShowAdIfAvailable() override {}

    // With these defaults the app-open wait ends at its first check, so tests that are not about
    // the ad are not held up by it. A test changes the fields through the fixture's aoa_, the same
    // object the container hands out.
    bool ShowedFirstOpen = true;
    // Seconds, measured in stepped frames: 0.5 lasts for 30 frames of 1/60 s.
    float TimeToShow = 1.0f;
};

// An ad back-end that notes, for each banner asked of it, whether the next
// scene was showing by then.
class BannerWatch : public ::Core::AdsServices::IAdServices {
public:
    // Position and size are ignored; what matters is the scene that is active when the request
    // gets this far. BannerRequests notes the same thing one layer up, so a test can tell a late
    // request from a late delivery.
    void ShowBannerAd(::Core::AdsServices::BannerAdsPosition, int, int) override {
        Banners.push_back(SceneManager::GetActiveScene().Name());
    }
    void HideBannedAd() override {}
    void DestroyBannerAd() override {}
    bool IsInterstitialAdReady(std::string_view) override { return false; }
    void ShowInterstitialAd(std::string_view) override {}
    bool IsRewardedAdReady(std::string_view) override { return false; }
    void ShowRewardedAd(std::string_view, std::function<void()>) override {}
    void RemoveAds(bool) override {}
    bool IsAdsInitialized() override { return true; }
    bool IsRemoveAds() override { return false; }

    std::vector<std::string> Banners;  // the active scene at each request
};

// The ads facade, noting the active scene each time the banner is asked for.
class BannerRequests : public Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper {
public:
    using Inject = SkerrinAdServiceWrapper::Inject;
    using SkerrinAdServiceWrapper::SkerrinAdServiceWrapper;
    // The name is noted before the real facade runs, so it belongs to the moment of the request
    // even if the facade passes it to the back-end some frames later.
    void ShowBannerAd() override {
        Asked.push_back(SceneManager::GetActiveScene().Name());
        SkerrinAdServiceWrapper::ShowBannerAd();
    }
    // Static because the container constructs the object and the test holds no pointer to it. It
    // therefore outlives each project, and SetUp has to clear it or one test's requests would show
    // up in the next.
    static inline std::vector<std::string> Asked;
};

// The project as the game composes it, as far as the loading screen needs.
class ProjectInstaller : public DI::InstallerComponent {
public:
    void InstallBindings() override {
        DI::DiContainer& container = Container();
        Tarnwell::Scripts::TarnwellInstaller::Install(container);
        // Bound by instance, so a change the test makes to aoa_ after the project is built is seen
        // by whoever resolved the service. Aoa and Ads must be filled before the project is
        // created, since they are read here.
        container.Bind<::Core::AdsServices::IAOAAdService>().FromInstance(Aoa);
        container.Bind<::Core::AdsServices::AdServicesConfig>().AsCached();
        container.Bind<::Core::AdsServices::IAdServices>().FromInstance(Ads);
        container.Bind<::Core::AdsServices::IBackFillAdsService>()
            .To<::Core::AdsServices::DummyIBackFillService>()
            .AsCached();
        ::Core::AdsServices::Signals::ForEachAdSignal(
            [&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
        // Code that asks for the wrapper type receives the recording subclass, so the loading
        // screen is tested without knowing about it.
        container.Bind<Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper>()
            .To<BannerRequests>()
            .AsCached();
        container.BindInterfacesAndSelfTo<Velmora::Skerrin::Skerrin::Services::InternetService>().AsCached();
        container.Bind<Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController>().AsCached();
        // What the screens' click tracking takes.
        container.Bind<Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices>().AsCached();
        ::Core::AnalyticServices::AnalyticServicesInstaller::Install(container);
        Velmora::Skerrin::Skerrin::Signals::SkerrinDeclareSignalInstaller::Install(container);
        Velmora::Skerrin::Skerrin::Installers::SkerrinLocalDataInstaller::Install(container);
    }
    // Static because the installer is added as a component with no arguments, which leaves no
    // other way to hand it the test's objects. SetUp fills both pointers and TearDown drops them.
    static inline std::shared_ptr<ScriptedAoa> Aoa;
    static inline std::shared_ptr<BannerWatch> Ads;
};

// A root canvas with its three roots, the loading view under the show root
// and the scene context with the loading scene's installer.
inline void BuildLoadingScene(Scene) {
    // The size matches the 1080 x 1920 screen that the pixel positions in the look test are worked
    // out for; a different size here would move the board and the bar away from those points.
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("RootUICanvas", {1080.0f, 1920.0f}, 0.5f);
    auto* root = canvas->GetGameObject()->AddComponent<RootUICanvas>();
    auto addRoot = [&](const char* name) {
        GameObject* go = UI::DefaultControls::CreateUIObject(name, canvas->GetTransform());
        UI::RectTransformUtility::Stretch(go->GetComponent<RectTransform>());
        return go->GetTransform();
    };
    root->rootUIShowTransform = addRoot("ShowScreens");
    root->rootUIClosedTransform = addRoot("ClosedScreens");
    root->rootUIOverlayTransform = addRoot("Overlay");
    // An inactive root hides everything placed under it, so a screen moved here vanishes without
    // its own active flag being changed.
    root->rootUIClosedTransform->GetGameObject()->SetActive(false);
    GameObject* view = UI::DefaultControls::CreateUIObject(SkerrinLoadingScreenPresenter::ScreenKey,
                                                           root->RootUIShowTransform());
    SkerrinLoadingScreenView::BuildTemplate(*view);
    GameObject* context = GameObject::Create("SceneContext");
    // The installer gets its canvas before the SceneContext joins the same object, so the field is
    // already filled whenever the context runs the installer.
    context->AddComponent<SkerrinLoadingSceneInstaller>()->rootUICanvas = root;
    context->AddComponent<DI::SceneContext>();
}

// One object is enough: the tests recognise this scene by its name, not by what it holds.
inline void BuildNextScene(Scene) {
    GameObject::Create("Board");
}

// Exposes the presenter's own steps.
class ExposedPresenter : public SkerrinLoadingScreenPresenter {
public:
    using SkerrinLoadingScreenPresenter::PreloadAssets;
    using SkerrinLoadingScreenPresenter::SkerrinLoadingScreenPresenter;
    using SkerrinLoadingScreenPresenter::TrackProgress;
    using SkerrinLoadingScreenPresenter::WaitForAoa;
};

// Most of what the tests touch is process-wide: the render system, the storage paths, the resource
// cache, the project context and the static fields above. SetUp puts it in a known state and
// TearDown undoes it. Time moves only when a test steps the engine, which is why waits can be
// checked as exact frame counts.
class LoadingScreen : public ::testing::Test {
protected:
    // The project is not built here but in Project(), so that a test can first replace a catalog
    // entry, as the failing-step test does with the audio-source template. One test needs no
    // project at all.
    void SetUp() override {
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        UI::UISystem::Main().ResetForTests();
        // The render system gets a pointer to a fixture member. TearDown resets the render system
        // while screen_ still exists, so the pointer is not used after the member is destroyed.
        Render::RenderSystem::Main().SetBackend(&screen_);
        // Records are written to a temporary folder, while the tables and other assets are read
        // from the source tree.
        Storage::Paths::SetDataFolder(temp_ / "data");
        Storage::Paths::SetAssetsFolder(std::filesystem::path(TAPPEL_SOURCE_ASSETS_DIR));
        Assets::Resources::ResetForTests();
        Tarnwell::Scripts::UIModule::SceneDirector::CurrentSceneName.clear();
        Velmora::Skerrin::Skerrin::Scenes::RegisterTemplateViews();
        Velmora::Skerrin::Skerrin::Scenes::SkerrinBaseScreenUtils::SetInstance(nullptr);
        SceneManager::RegisterScene(LoadingSceneName, BuildLoadingScene);
        SceneManager::RegisterScene(NextSceneName, BuildNextScene);
        Assets::AssetCatalog::AddScene(LoadingSceneName);
        Assets::AssetCatalog::AddScene(NextSceneName);
        ProjectInstaller::Aoa = aoa_;
        ProjectInstaller::Ads = ads_;
        BannerRequests::Asked.clear();
    }
    void TearDown() override {
        // The project goes first, while the storage paths, sound manager and resources it may use
        // are still set up. It is destroyed immediately because no further frame follows in which
        // a deferred destruction could happen. The check covers tests that never built a project.
        if (auto* project = DI::ProjectContext::Instance())
            Object::DestroyImmediate(project->GetGameObject());
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        Storage::KeyValueStore::ResetDefaultForTests();
        Storage::Paths::ResetForTests();
        Assets::Resources::ResetForTests();
        Audio::SoundManager::Instance().ResetForTests();
        // Releases only the installer's references; the fixture's own aoa_ and ads_ keep the
        // objects alive until the fixture is destroyed.
        ProjectInstaller::Aoa.reset();
        ProjectInstaller::Ads.reset();
        Velmora::Skerrin::Skerrin::Scenes::SkerrinBaseScreenUtils::SetInstance(nullptr);
    }

    // The screen manager reads screen attributes from the application's
    // registry, so the project here is built over that one.
    static Reflection::TypeRegistry& AppRegistry() {
        return TemplateTests::AppRegistry();
    }

    // Call once per test, after any catalog changes and before opening the loading scene. The CSV
    // reader and the project are given the same registry, and the reader gets it first, so tables
    // read during project creation already use it.
    DI::DiContainer& Project() {
        Blueprints::CsvUtils::UseRegistry(AppRegistry());
        DI::ProjectContext::Create([](GameObject& object) { object.AddComponent<ProjectInstaller>(); },
                                   &AppRegistry());
        DI::DiContainer* project = DI::ProjectContext::ProjectContainer();
        EXPECT_NE(project, nullptr);
        return *project;
    }

    // The loading screen of a freshly loaded loading scene.
    SkerrinLoadingScreenView* OpenLoadingScene() {
        // The load is asynchronous, so a frame has to be stepped before the scene's objects can be
        // found. The result is null when no view exists by then, which callers check before going
        // on.
        SceneManager::LoadSceneAsync(LoadingSceneName);
        world_.Engine().Step();
        auto views = Object::FindObjectsOfType<SkerrinLoadingScreenView>();
        return views.empty() ? nullptr : views.front();
    }

    bool NextSceneIsActive() const { return SceneManager::GetActiveScene().Name() == NextSceneName; }

    // The container makes the presenter, so its dependencies are injected, but no loading scene is
    // opened around it. Its step count and progress then change only through the calls a test
    // makes. The shared pointer is the test's to drop, which one test uses to end the presenter
    // early.
    std::shared_ptr<ExposedPresenter> LoosePresenter(DI::DiContainer& project) {
        return project.Instantiate<ExposedPresenter>();
    }

    // Frames until the task ends (at most `limit`); the count of frames stepped.
    template <class T>
    int FramesUntil(const Async::Task<T>& task, int limit = 600) {
        // Completion is checked before each step, so a task that has already ended gives 0. A
        // result equal to the limit can mean the task is still running, so callers also check that
        // it succeeded. The default of 600 frames is 10 s of game time.
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            world_.Engine().Step();
            ++frames;
        }
        return frames;
    }

    TemplateTests::TemplateWorld world_;
    TestSupport::TempFolder temp_;
    Render::HeadlessBackend screen_;
    std::shared_ptr<ScriptedAoa> aoa_ = std::make_shared<ScriptedAoa>();
    std::shared_ptr<BannerWatch> ads_ = std::make_shared<BannerWatch>();
};

TEST_F(LoadingScreen, RunsTheStartUpWorkThenShowsTheNextSceneOnlyOnceTheBarIsFull) {
    DI::DiContainer& project = Project();
    // Subscribing on the project's bus before the loading scene opens means no early signal is
    // missed, and the handlers stay in place after that scene is gone.
    auto& bus = *project.Resolve<DI::SignalBus>();
    std::vector<std::string> events;
    int stepsAtSwitch = 0;
    float progressAtSwitch = 0.0f;
    bus.Subscribe<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>([&] { events.push_back("records"); });
    bus.Subscribe<::Blueprints::LoadBlueprintDataSucceedSignal>([&] { events.push_back("tables"); });
    bus.Subscribe<Tarnwell::Scripts::UIModule::StartLoadingNewSceneSignal>([&] {
        events.push_back("start loading");
        // The presenter lives in the loading scene's container, so its counters are read inside
        // this signal, while that scene is still the current one. After the switch there would be
        // nothing left to ask.
        auto presenter = DI::SceneContext::CurrentContainer()->Resolve<SkerrinLoadingScreenPresenter>();
        stepsAtSwitch = presenter->LoadingSteps();
        progressAtSwitch = presenter->LoadingProgress();
    });
    bus.Subscribe<Tarnwell::Scripts::UIModule::FinishLoadingNewSceneSignal>([&] {
        events.push_back(NextSceneIsActive() ? "finish, next scene shown" : "finish, next scene not shown");
    });

    SkerrinLoadingScreenView* view = OpenLoadingScene();
    ASSERT_NE(view, nullptr);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. The loop
    // relies on this in the frame of the switch, and a later check uses it to prove that the
    // loading scene was unloaded.
    Ref<UI::Slider> slider(view->LoadingSlider.Get());
    std::vector<float> bar;
    bool shownBeforeFull = false;
    // The bar is sampled before each step, so when a step brings in the next scene, the last
    // sample is what the player saw just before it. The limit turns a loading run that hangs into
    // a failed assertion instead of an endless test.
    for (int frame = 0; frame < 1200 && !NextSceneIsActive(); ++frame) {
        if (slider) bar.push_back(slider->Value());
        world_.Engine().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the tables parse on worker threads
        if (NextSceneIsActive() && (bar.empty() || bar.back() < 1.0f)) shownBeforeFull = true;
    }
    ASSERT_TRUE(NextSceneIsActive());
    EXPECT_FALSE(shownBeforeFull);

    // The bar rose through values between to exactly 1, never falling back.
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 1.0f);
    int between = 0;
    for (std::size_t i = 1; i < bar.size(); ++i) {
        EXPECT_GE(bar[i], bar[i - 1]) << "frame " << i;
        // The comparison adds 1 for each sample strictly between empty and full. A bar that jumped
        // from 0 straight to 1 would leave the count at 0 and fail the check below.
        between += bar[i] > 0.0f && bar[i] < 1.0f;
    }
    EXPECT_GT(between, 3);

    // Pool, app-open wait, two table signals and the records, all done, before the scene load.
    EXPECT_EQ(stepsAtSwitch, 6);
    // Six items are counted but only five are complete: the sixth is the scene load itself, which
    // has joined the count and not yet progressed. The bar cannot be full at this point, as 5 of 6
    // is about 0.83.
    EXPECT_FLOAT_EQ(progressAtSwitch, 5.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"records", "tables", "start loading", "finish, next scene shown"}));
    EXPECT_EQ(Tarnwell::Scripts::UIModule::SceneDirector::CurrentSceneName, NextSceneName);
    // The banner, asked for once the next scene shows, then shown by the back-end.
    EXPECT_EQ(BannerRequests::Asked, std::vector<std::string>{NextSceneName});
    // Two more frames give the facade time to pass the request on to the back-end. Comparing whole
    // lists also proves that the banner was asked for and shown exactly once.
    world_.Engine().Step(2);
    EXPECT_EQ(ads_->Banners, std::vector<std::string>{NextSceneName});

    // The loading scene is gone; the pool of audio sources outlives it.
    EXPECT_FALSE(slider);
    EXPECT_TRUE(Object::FindObjectsOfType<SkerrinLoadingScreenView>().empty());
    GameObject* pools = nullptr;
    // Inactive objects are included, here and in the count below, because pooled sources may be
    // switched off while they wait to be used.
    for (Transform* transform : Object::FindObjectsOfType<Transform>(true))
        if (transform->GetGameObject()->Name() == SkerrinLoadingScreenPresenter::PoolContainerName)
            pools = transform->GetGameObject();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->GetComponentsInChildren<Audio::AudioSource>(true).size(), 3u);

    // No progress handler is left on the project's bus.
    EXPECT_EQ(bus.SubscriberCount<::Blueprints::ReadBlueprintProgressSignal>(), 0u);
    EXPECT_EQ(bus.SubscriberCount<::Blueprints::LoadBlueprintDataProgressSignal>(), 0u);
}

TEST_F(LoadingScreen, TheAppOpenWaitEndsWhenTheFirstAdShowsOrAtTheFirstFrameAfterItsTime) {
    DI::DiContainer& project = Project();
    auto presenter = LoosePresenter(project);
    struct Case {
        bool shownAtStart;
        int shownAtFrame;  // 0: never
        float timeToShow;
        int frames;
    };
    // 1/60 s frames: 0.5 s have passed after frame 30, more than that after frame 31.
    for (const Case c : {Case{true, 0, 1.0f, 1}, Case{false, 0, 0.5f, 31}, Case{false, 10, 1.0f, 10}}) {
        aoa_->ShowedFirstOpen = c.shownAtStart;
        aoa_->TimeToShow = c.timeToShow;
        // The fields are set before the wait starts, so every case begins with its own values.
        // Even an ad that has already shown costs one frame, as the first case expects.
        auto wait = presenter->WaitForAoa();
        int frames = 0;
        while (!wait.IsCompleted() && frames < 600) {
            world_.Engine().Step();
            ++frames;
            // The flag is set after frame 9 so that the wait sees it during frame 10, far short of
            // its 1 s. A shownAtFrame of 0 compares the count with -1, which never matches, so
            // those cases leave the flag alone.
            if (frames == c.shownAtFrame - 1) aoa_->ShowedFirstOpen = true;
        }
        EXPECT_EQ(frames, c.frames) << "shown at start " << c.shownAtStart << ", time " << c.timeToShow;
    }
}

TEST_F(LoadingScreen, AProgressSignalFromWorkerThreadsAddsItsRiseOnceAndStopsListeningAtOne) {
    DI::DiContainer& project = Project();
    auto& bus = *project.Resolve<DI::SignalBus>();
    auto presenter = LoosePresenter(project);
    const int steps = presenter->LoadingSteps();
    // Tracking raises the step count at once, before any signal arrives, and holds one
    // subscription on the project's bus.
    presenter->TrackProgress<::Blueprints::ReadBlueprintProgressSignal>();
    EXPECT_EQ(presenter->LoadingSteps(), steps + 1);
    EXPECT_EQ(bus.SubscriberCount<::Blueprints::ReadBlueprintProgressSignal>(), 1u);

    std::thread worker([&bus] {
        ::Blueprints::ReadBlueprintProgressSignal progress;
        progress.MaxBlueprint = 4;
        // Out of 4 these are 0.25, 0.5, 1 and 1. Adding only the rises gives 0.25 + 0.25 + 0.5 + 0
        // = 1, while adding the values themselves would give 2.75. The repeated 4 checks that a
        // signal arriving after completion adds nothing.
        for (int done : {1, 2, 4, 4}) {
            progress.CurrentProgress = done;
            bus.Fire(progress);
        }
    });
    // After the join all four signals have been fired, yet no frame has run, so the zero checked
    // next shows that the updates are waiting for the main thread and not that the worker was
    // slow.
    worker.join();
    EXPECT_EQ(presenter->LoadingProgress(), 0.0f) << "nothing changes off the main thread";
    world_.Engine().Step();
    EXPECT_FLOAT_EQ(presenter->LoadingProgress(), 1.0f);
    EXPECT_EQ(bus.SubscriberCount<::Blueprints::ReadBlueprintProgressSignal>(), 0u);
}

TEST_F(LoadingScreen, AProgressSignalThatNeverReachesOneEndsWithTheScreen) {
    DI::DiContainer& project = Project();
    auto& bus = *project.Resolve<DI::SignalBus>();
    auto presenter = LoosePresenter(project);
    presenter->TrackProgress<::Blueprints::LoadBlueprintDataProgressSignal>();
    bus.Fire(::Blueprints::LoadBlueprintDataProgressSignal(0.5f));
    world_.Engine().Step();
    EXPECT_FLOAT_EQ(presenter->LoadingProgress(), 0.5f);

    // An update on its way to the main thread when the screen goes.
    bus.Fire(::Blueprints::LoadBlueprintDataProgressSignal(0.75f));
    // Dropping the last reference must remove the subscription even though the signal never
    // reached 1. The 0.75 update is still queued; the step below runs it, and it must not touch
    // the destroyed presenter. The final signal then finds no listener.
    presenter.reset();
    EXPECT_EQ(bus.SubscriberCount<::Blueprints::LoadBlueprintDataProgressSignal>(), 0u);
    world_.Engine().Step();
    bus.Fire(::Blueprints::LoadBlueprintDataProgressSignal(1.0f));
    world_.Engine().Step();
}

TEST_F(LoadingScreen, PreloadedAssetsForTheNextSceneAreEachOneTrackedItem) {
    DI::DiContainer& project = Project();
    auto presenter = LoosePresenter(project);
    const int steps = presenter->LoadingSteps();
    std::vector<std::string> keys{SkerrinLoadingScreenView::TemplateKey,
                                  Tarnwell::Scripts::Utilities::AudioService::AudioSourceKey};
    auto preload = presenter->PreloadAssets<GameObject>(keys);
    // Both keys count as soon as the preload is called, before either has loaded, so the total
    // does not grow while the bar is already moving on their account.
    EXPECT_EQ(presenter->LoadingSteps(), steps + 2);
    FramesUntil(preload);
    EXPECT_TRUE(preload.IsSucceeded());
    // Each finished asset contributes exactly 1, whatever its size.
    EXPECT_FLOAT_EQ(presenter->LoadingProgress(), 2.0f);
}

TEST_F(LoadingScreen, AFailedStartUpStepIsReportedByNameAndThePlayerStillReachesTheNextScene) {
    // The audio-source template cannot be built, so the pool cannot be made.
    Assets::AssetCatalog::AddPrefab(
        Tarnwell::Scripts::Utilities::AudioService::AudioSourceKey,
        [](GameObject&) { throw std::runtime_error("no audio device template"); });
    // The failing template is registered before the project and the loading scene exist, so the
    // pool's first attempt to build a source already meets it.
    Project();
    ASSERT_NE(OpenLoadingScene(), nullptr);
    // A failed step must still count as finished. If it did not, the bar would never fill, the
    // next scene would not be shown, and the loop would end at its limit.
    for (int frame = 0; frame < 1200 && !NextSceneIsActive(); ++frame) {
        world_.Engine().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(NextSceneIsActive());
    bool reported = false;
    // The name in the message includes the asset type, so the log tells which pool could not be
    // made.
    for (const auto& line : world_.Console().Messages(ConsoleLevel::Error))
        reported = reported ||
                   line.find("The loading step CreateObjectPool(AudioSource) failed") != std::string::npos;
    EXPECT_TRUE(reported);
}

// The view is tested on its own, without a project or presenter, so the targets it receives are
// exactly the ones written here.
TEST_F(LoadingScreen, TheBarOnlyMovesForwardAndCompletesAtOne) {
    auto* object = GameObject::Create("View");
    SkerrinLoadingScreenView::BuildTemplate(*object);
    auto* view = object->GetComponent<SkerrinLoadingScreenView>();
    UI::Slider* slider = view->LoadingSlider.Get();
    ASSERT_NE(slider, nullptr);

    view->SetProgress(0.5f);
    // 40 frames are about 0.67 s, long enough for the bar to come to rest on its target.
    world_.Engine().Step(40);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    // A target can really fall: one finished item of two is 0.5, but once a third joins, one of
    // three is about 0.33. The bar has to hold its place until the target passes it again.
    view->SetProgress(0.3f);  // a lower target, after a new item joined
    world_.Engine().Step(40);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(view->TrueProgress(), 0.5f);

    view->SetProgress(0.8f);
    // Only 5 frames, so the move to 0.8 is still under way when completion takes over. If both
    // kept running, they would compete for the slider's value.
    world_.Engine().Step(5);
    auto complete = view->CompleteLoading();  // stops the move to 0.8 where it is
    const int frames = FramesUntil(complete);
    EXPECT_TRUE(complete.IsSucceeded());
    // The completing move takes a fixed time whatever value it starts from, so this count does not
    // depend on how far the bar had got.
    EXPECT_EQ(frames, 30);  // 0.5 s of 1/60 s frames
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    // Already full, or no bar at all: nothing to wait for.
    EXPECT_TRUE(view->CompleteLoading().IsSucceeded());
    // With the bar removed, completion must still return a finished task; otherwise a view without
    // a slider would hold up the next scene for good.
    view->LoadingSlider = nullptr;
    EXPECT_TRUE(view->CompleteLoading().IsSucceeded());
}

TEST_F(LoadingScreen, LooksLikeTheGameWithItsTitleBoardAndBar) {
    Project();
    ASSERT_NE(OpenLoadingScene(), nullptr);
    // Enough frames for the screen to be laid out and drawn, yet early enough that the fill has
    // not reached the right end of the bar, where the track's own colour is read below.
    world_.Engine().Step(20);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(screen_.SaveScreenshot("screenshots/loading_screen.png"));

    // Allows a difference of 3 per channel for blending and rounding, and ignores alpha.
    const auto near = [](Render::Color32 a, Render::Color32 b) {
        return std::abs(a.R - b.R) <= 3 && std::abs(a.G - b.G) <= 3 && std::abs(a.B - b.B) <= 3;
    };
    // 1080 x 1920: the night-blue table in a corner, a yellow cell at the
    // board's top-left, the bar's track at its right end.
    EXPECT_TRUE(near(screen_.ReadPixel(20, 20), Render::Color32{27, 31, 58, 255}));
    // This is the point (368, 708). The board's centre lies 80 pixels above the middle of the
    // screen, and the cell is 172 left of and 172 above that centre; y counts downwards from the
    // top.
    EXPECT_TRUE(near(screen_.ReadPixel(540 - 172, 960 - 80 - 172), Render::Color32{255, 196, 54, 255}));
    EXPECT_TRUE(near(screen_.ReadPixel(540 + 360, 960 + 560), Render::Color32{42, 48, 86, 255}));
}

}  // namespace LoadingTests
