/*
 * Stands up a small project for each test and gives the tests helpers to drive it. SetUp resets
 * global engine state, registers types and assets, creates the fakes, then builds the project
 * container and loads SceneOne, whose installer hands its canvas to the manager. From then on a
 * test calls the manager, steps frames through Run or Settle, and reads the outcome from the
 * signal journal, the fakes and the presenters' counters. The order in SetUp matters: the fakes
 * must exist before the project context is created, because its installer binds them.
 */
#pragma once
// A headless project with the screen flow installed, scenes with a canvas and
// a scene installer, and three screens (A, B and popup C) whose views are
// templates built by code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/CoreTypes.hpp"
#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/BasePopupPresenter.hpp"
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"
#include "core/Scripts/UIModule/BaseScreenPresenter.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupPresenter.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowInstaller.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/UIModule/UIModuleTypes.hpp"
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/DI/Context.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Timeline/TimelineAsset.hpp"
#include "engine/Timeline/TrackAsset.hpp"
#include "engine/UI/UI.hpp"
#include "engine/UI/UISystem.hpp"

namespace ScreenFlowTest {

using namespace Engine;
using namespace Tarnwell::Scripts;
using namespace Tarnwell::Scripts::UIModule;
using Journal = std::vector<std::string>;

// The static inside an inline function is one object for the whole test program, however many
// source files include this header. It therefore carries over from test to test, and SetUp clears
// it.
inline Journal& Events() {
    static Journal journal;
    return journal;
}

// Keeps messages in two lists so a test can look at failures alone: errors and exceptions go to
// Errors, plain and warning text to Lines. Levels and colours are dropped.
class FakeLog : public Utilities::ILogService {
public:
    void Log(std::string_view text, Utilities::LogLevel) override { Lines.emplace_back(text); }
    void LogWithColor(std::string_view text, std::optional<Color>) override { Lines.emplace_back(text); }
    void Warning(std::string_view text) override { Lines.emplace_back(text); }
    void Error(std::string_view text) override { Errors.emplace_back(text); }
    void Exception(const std::exception& e) override { Errors.emplace_back(e.what()); }
    // Keeps the exception's own message and drops the extra text, so both overloads leave the same
    // entry.
    void Exception(const std::exception& e, std::string_view) override { Errors.emplace_back(e.what()); }
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
};

// Notes the names of played sounds in order, one entry per call, so a doubled button listener
// shows up as a doubled entry. The other calls do nothing.
class FakeAudio : public Utilities::IAudioService {
public:
    void PlaySound(std::string_view name, bool) override { Sounds.emplace_back(name); }
    void StopAllSound() override {}
    void StopAll() override {}
    void PlayPlayList(std::string_view, bool) override {}
    void StopPlayList() override {}
    void StopAllPlayList() override {}
    void PauseEverything() override {}
    void ResumeEverything() override {}
    std::vector<std::string> Sounds;
};

// The asset library reduced to what the screen flow asks of it: keyed loads
// straight from the asset system, and scene loads.
class FakeGameAssets : public AssetLibrary::IGameAssets {
public:
    using Handle = Assets::AsyncOperationHandle<>;
    using SceneHandle = Assets::AsyncOperationHandle<Assets::SceneInstance>;

    // Calls the tests do not depend on return an empty handle and leave no line in the journal.
    Handle DownloadDependenciesAsync(const Assets::AssetLabelReference&) override { return {}; }
    Handle DownloadDependenciesAsync(const std::vector<std::string>&, Assets::MergeMode) override { return {}; }
    // The line is written before the load starts, so a scene that fails to load is in the journal
    // too.
    SceneHandle LoadSceneAsync(std::string_view key, LoadSceneMode mode, bool activeOnLoad) override {
        Journal().push_back("load scene " + std::string(key));
        return Assets::AssetSystem::LoadSceneAsync(key, mode, activeOnLoad);
    }
    SceneHandle LoadSceneAsync(const Assets::AssetReference&, LoadSceneMode, bool) override { return {}; }
    SceneHandle UnloadSceneAsync(std::string_view) override { return {}; }
    SceneHandle UnloadSceneAsync(const Assets::AssetReference&) override { return {}; }
    // Notes the request and releases nothing, which lets a test see whether a scene change asked
    // for a release.
    void UnloadUnusedAssets(std::string_view sceneName) override {
        Journal().push_back("release " + std::string(sceneName));
    }
    Assets::AsyncOperationHandle<AssetLibrary::LabelLoadResult> LoadAssetsByLabelAsync(std::string_view) override {
        return {};
    }
    // Runs the caller's starter on each call and keeps no handle, so two requests for one key give
    // two journal lines. The last two arguments are ignored.
    Handle LoadAssetAsync(std::string_view key, AssetLoadStarter start, bool, std::string_view) override {
        Journal().push_back("load " + std::string(key));
        return start(key);
    }
    void ReleaseAsset(std::string_view) override {}
    void ReleaseAsset(const Assets::AssetReference&) override {}
    Async::Task<GameObject*> InstantiateAsync(std::string_view, Vector3, Quaternion, Transform*, bool) override {
        return Async::FromResult<GameObject*>(nullptr);
    }
    bool DestroySceneObject(GameObject*) override { return false; }
    // None of the fake's own methods puts anything into this table.
    AssetLibrary::HandleTable& GetLoadingAssets() override { return loading_; }

    // Inside this class the name Journal means this method and not the alias declared above, so
    // the vector type is written out here.
    std::vector<std::string>& Journal() { return journal_; }
    // Compares whole lines, each match adding 1. Loads("ScreenA") counts "load ScreenA" but not
    // "load scene SceneOne", which has a different text after "load ".
    int Loads(const std::string& key) const {
        int count = 0;
        for (const auto& line : journal_) count += line == "load " + key;
        return count;
    }

private:
    std::vector<std::string> journal_;
    AssetLibrary::HandleTable loading_;
};

// ---- three screens ---------------------------------------------------------------

class AView : public BaseView {};
// Adds nothing to the base. A type of its own lets the registry and the presenter's template
// argument tell this view from the others.
class BView : public BaseView {};
class CView : public BaseView {};

// A presenter that counts how often it is bound and disposed, which is how tests see that a
// repeated open binds again and a repeated hide does not dispose again. Inject tells the container
// which argument to pass to the inherited constructor.
template <class TView>
class CountingScreen : public BaseScreenPresenter<TView> {
public:
    using Inject = DI::Deps<DI::SignalBus&>;
    using BaseScreenPresenter<TView>::BaseScreenPresenter;
    // Returns a finished task, so binding adds no frames to an opening and timing checks depend on
    // the view alone.
    Async::Task<> BindData() override {
        ++Binds;
        return Async::CompletedTask();
    }
    // Counts without calling the base version. The counters are not reset, so a test compares with
    // an earlier value or starts from a new screen.
    void Dispose() override { ++Disposes; }
    int Binds = 0;
    int Disposes = 0;
};

// A separate class instead of an alias, because the attribute with the view's key and the names in
// the journal go by type.
class APresenter : public CountingScreen<AView> {
    using CountingScreen::CountingScreen;
};
class BPresenter : public CountingScreen<BView> {
    using CountingScreen::CountingScreen;
};
// Its attribute names a key the catalog does not hold.
class MissingPresenter : public CountingScreen<AView> {
    using CountingScreen::CountingScreen;
};
// The popup counterpart of the screens above. It keeps no counters, so its tests go by signals,
// status and alpha.
class CPopup : public BasePopupPresenter<CView> {
public:
    using Inject = DI::Deps<DI::SignalBus&>;
    using BasePopupPresenter::BasePopupPresenter;
    Async::Task<> BindData() override { return Async::CompletedTask(); }
};

// A view template: the view, a transition of `seconds` each way, and a panel.
template <class TView>
void BuildView(GameObject& root, Color color, Vector2 size, double seconds = 0.1) {
    // The root may already have a RectTransform, so it is reused when present.
    auto* rect = root.GetOrAddComponent<RectTransform>();
    UI::RectTransformUtility::Stretch(rect);
    root.AddComponent<TView>();
    auto* transition = root.AddComponent<UIScreenTransition>();
    // Makes a child object with a director whose timeline holds nothing but one marker at
    // `seconds`. That gives the transition a length without animating anything: with the default,
    // 0.1 seconds.
    auto player = [&](const char* name) {
        auto* director = GameObject::Create(name, root.GetTransform())->AddComponent<Timeline::PlayableDirector>();
        auto timeline = std::make_shared<Timeline::TimelineAsset>();
        timeline->CreateTrack<Timeline::MarkerTrack>("End").CreateMarker(seconds, "End");
        director->SetAsset(timeline);
        return director;
    };
    // Intro and outro get separate directors, so one can be stopped or played without touching the
    // other.
    transition->introAnimation = player("Intro");
    transition->outroAnimation = player("Outro");
    UI::Image* panel = UI::DefaultControls::CreateImage("Panel", root.GetTransform(), color);
    RectTransform* panelRect = panel->GetRectTransform();
    // With both anchors on the centre point, the size delta is the panel's full size: {400, 300}
    // gives a panel 400 by 300 units in the middle of the root.
    panelRect->SetAnchorMin({0.5f, 0.5f});
    panelRect->SetAnchorMax({0.5f, 0.5f});
    panelRect->SetSizeDelta(size);
}

// The scene installer of the test scenes.
class TestSceneInstaller : public BaseSceneInstaller {
public:
    // Declaring a copy constructor removes the implicit default one, so it has to be asked for by
    // name.
    TestSceneInstaller() = default;
    TestSceneInstaller(const TestSceneInstaller&) = default;
};

// Added to the project context by type, with no way to pass arguments, so the fakes reach it
// through static members that SetUp fills beforehand.
class TestProjectInstaller : public DI::InstallerComponent {
public:
    void InstallBindings() override {
        DI::SignalBusInstaller::Install(Container());
        Container().Bind<Utilities::ILogService>().FromInstance(Log);
        Container().Bind<Utilities::IAudioService>().FromInstance(Audio);
        Container().Bind<AssetLibrary::IGameAssets>().FromInstance(Assets);
        // Goes last, once the signal bus and the three services are bound.
        ScreenFlowInstaller::Install(Container());
    }
    // Replaced by new instances in each SetUp, so entries from an earlier test do not show up. A
    // reference kept into one of them is good for the current test.
    static inline std::shared_ptr<FakeLog> Log;
    static inline std::shared_ptr<FakeAudio> Audio;
    static inline std::shared_ptr<FakeGameAssets> Assets;
};

// The base of the screen flow tests. Derived fixtures call this SetUp before their own work and
// this TearDown after it, since the manager, the containers and the fakes come from here.
class ScreenFlowFixture : public ::testing::Test {
protected:
    static constexpr int ScreenWidth = 400;
    static constexpr int ScreenHeight = 300;

    // Declared before the backend, so it is built first and destroyed last.
    Testing::HeadlessEngine engine;
    Render::HeadlessBackend backend{ScreenWidth, ScreenHeight};
    ScreenManager* manager = nullptr;
    DI::SignalBus* bus = nullptr;

    void SetUp() override {
        // These are process-wide singletons that keep their state between tests, so they are reset
        // before the backend is attached.
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        UI::UISystem::Main().ResetForTests();
        Render::RenderSystem::Main().SetBackend(&backend);
        Render::RenderSystem::Main().SetBackground({0, 0, 0, 255});
        Events().clear();
        // A static as well: without this the name of the last test's scene would still be there
        // when SceneOne is loaded.
        SceneDirector::CurrentSceneName.clear();

        auto& registry = Reflection::TypeRegistry::Default();
        // Types stay registered for the whole process, and ScreenManager stands for the whole
        // batch. A type added to this block is registered once along with it; one registered
        // elsewhere needs a check of its own.
        if (registry.Find<ScreenManager>() == nullptr) {
            Engine::RegisterTypes(registry);
            Tarnwell::Scripts::RegisterTypes(registry);
            Reflection::ModuleBuilder module(registry, "Test");
            module.Class<AView>("AView", "Test").Base<BaseView>();
            module.Class<BView>("BView", "Test").Base<BaseView>();
            module.Class<CView>("CView", "Test").Base<BaseView>();
            module.Class<APresenter>("APresenter", "Test").Attribute(ScreenInfoAttribute("ScreenA"));
            module.Class<BPresenter>("BPresenter", "Test").Attribute(ScreenInfoAttribute("ScreenB"));
            // No prefab below is added under this key, which is what makes opening this screen
            // fail.
            module.Class<MissingPresenter>("MissingPresenter", "Test").Attribute(ScreenInfoAttribute("NoSuchView"));
            module.Class<CPopup>("CPopup", "Test").Attribute(PopupInfoAttribute("PopupC"));
            module.Class<TestSceneInstaller>("TestSceneInstaller", "Test").Base<BaseSceneInstaller>();
            module.Class<TestProjectInstaller>("TestProjectInstaller", "Test");
        }
        // The keys must match the names in the attributes above. ScreenA and ScreenB have panels
        // of 1000 by 750, the size of the canvas, so they cover it.
        Assets::AssetCatalog::AddPrefab("ScreenA", [](GameObject& root) {
            BuildView<AView>(root, Color(0, 0, 1), {1000, 750});
        });
        Assets::AssetCatalog::AddPrefab("ScreenB", [](GameObject& root) {
            BuildView<BView>(root, Color(0, 1, 0), {1000, 750});
        });
        // Smaller than the canvas, so the screen below stays visible around the popup.
        Assets::AssetCatalog::AddPrefab("PopupC", [](GameObject& root) {
            BuildView<CView>(root, Color(1, 0, 0), {400, 300});
        });
        Tarnwell::Scripts::RegisterCoreAssets();
        // Both scenes have the same content, and each name goes to the scene manager, which builds
        // it, and to the catalog, where loads by key find it.
        for (const char* name : {"SceneOne", "SceneTwo"}) {
            SceneManager::RegisterScene(name, [](Scene) { BuildScene(); });
            Assets::AssetCatalog::AddScene(name);
        }

        TestProjectInstaller::Log = std::make_shared<FakeLog>();
        TestProjectInstaller::Audio = std::make_shared<FakeAudio>();
        TestProjectInstaller::Assets = std::make_shared<FakeGameAssets>();
        DI::ProjectContext::Create([](GameObject& object) { object.AddComponent<TestProjectInstaller>(); });
        DI::DiContainer* project = DI::ProjectContext::ProjectContainer();
        // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
        // the manager without checking it.
        ASSERT_NE(project, nullptr);
        manager = project->Resolve<ScreenManager>().get();
        bus = project->Resolve<DI::SignalBus>().get();
        // Subscribed before the first scene load, so that load's signals are recorded too. The
        // clear at the end of SetUp drops them.
        RecordSignals();
        Run(project->Resolve<SceneDirector>()->LoadSingleSceneAsync("SceneOne"));
        // Loading is proved by the scene context having built its container, which needs the
        // scene's objects to exist.
        ASSERT_NE(DI::SceneContext::CurrentContainer(), nullptr);
        Events().clear();
    }

    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the render system is reset while the
        // backend it was given still exists.
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
    }

    // A canvas with its three roots, an event system, and a scene context
    // whose installer hands the canvas to the screen manager.
    static void BuildScene() {
        // The canvas has the same 4 to 3 shape as the display: 400 / 1000 and 300 / 750 are both
        // 0.4, so sizes shrink alike in both directions.
        UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("Canvas", {1000, 750});
        Transform* canvasTransform = canvas->GetTransform();
        auto root = [&](const char* name) {
            GameObject* go = UI::DefaultControls::CreateUIObject(name, canvasTransform);
            UI::RectTransformUtility::Stretch(go->GetComponent<RectTransform>());
            return go->GetTransform();
        };
        Transform* show = root("Show");
        Transform* closed = root("Closed");
        Transform* overlay = root("Overlay");
        // Whatever is moved under an inactive object is inactive in the hierarchy as well, so
        // closed views are not shown.
        closed->GetGameObject()->SetActive(false);
        auto* rootCanvas = canvas->GetGameObject()->AddComponent<RootUICanvas>();
        rootCanvas->rootUIShowTransform = show;
        rootCanvas->rootUIClosedTransform = closed;
        rootCanvas->rootUIOverlayTransform = overlay;
        GameObject::Create("EventSystem")->AddComponent<Input::EventSystem>();
        GameObject* context = GameObject::Create("SceneContext");
        // The canvas is assigned before the scene context is added, so the installer is complete
        // by the time the context can run it.
        context->AddComponent<TestSceneInstaller>()->rootUICanvas = rootCanvas;
        context->AddComponent<DI::SceneContext>();
    }

    void RecordSignals() {
        // The subscribers below copy this lambda, since they are called long after this method has
        // returned. It captures nothing, so the copies stay valid.
        auto note = [](const char* what, IScreenPresenter* presenter) {
            Events().push_back(std::string(what) + " " + Name(presenter));
        };
        bus->Subscribe<StartLoadingNewSceneSignal>([](const auto&) { Events().push_back("start loading"); });
        bus->Subscribe<FinishLoadingNewSceneSignal>([](const auto&) { Events().push_back("finish loading"); });
        bus->Subscribe<ScreenShowSignal>([note](const auto& s) { note("show", s.ScreenPresenter); });
        bus->Subscribe<ScreenCloseSignal>([note](const auto& s) { note("close", s.ScreenPresenter); });
        bus->Subscribe<PopupShowedSignal>([note](const auto& s) { note("popup showed", s.ScreenPresenter); });
        bus->Subscribe<PopupHiddenSignal>([note](const auto& s) { note("popup hidden", s.ScreenPresenter); });
        bus->Subscribe<ScreenSelfDestroyedSignal>([note](const auto& s) { note("destroyed", s.ScreenPresenter); });
    }

    // typeid on the dereferenced pointer gives the actual class, such as "APresenter", rather than
    // the interface. The null check has to come first, because typeid throws on a null pointer's
    // target.
    static std::string Name(const IScreenPresenter* presenter) {
        if (presenter == nullptr) return "null";
        return SimpleTypeName(typeid(*presenter));
    }

    // Steps frames until the task has completed.
    template <class T>
    const Async::Task<T>& Run(const Async::Task<T>& task, int maxFrames = 600) {
        // A task that is already complete costs no frame. One that never completes stops at
        // maxFrames and fails the test instead of hanging it. The argument itself is returned, so
        // a caller passing a temporary must copy the result, as `auto task = Run(...)` does.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task;
    }
    template <class T>
    T* Open() {
        // Opens through the manager and waits for the end of the opening, so the screen has gone
        // through its intro when the pointer comes back.
        auto task = Run(manager->OpenScreen<T>());
        return task.Result();
    }

    // One step lets the key press be handled. What it sets off may take longer, so callers follow
    // with Settle.
    void PressBack() {
        Input::TestDriver::PressKey(Input::KeyCode::Escape);
        engine.Step();
    }
    // For work with no task to wait on, such as the effects of a click. The count is in frames,
    // not in seconds.
    void Settle(int frames = 30) { engine.Step(frames); }

    // Keeps the manager's order, in which the screen on top comes last, so tests read it with
    // back().
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto* presenter : manager->ActiveScreens()) names.push_back(Name(presenter));
        return names;
    }
    // Reads the CanvasGroup on the view's root object, where 0 means hidden and 1 fully shown. The
    // screen must have been loaded first.
    static float Alpha(IScreenPresenter& presenter) {
        return presenter.CurrentTransform()->GetGameObject()->GetComponent<UI::CanvasGroup>()->Alpha();
    }
};

}  // namespace ScreenFlowTest
