#pragma once
// A headless project for the template's screens: the kit's root installer
// (screen flow, audio, assets), the analytics core started, the template
// sounds and the settings controller, and a portrait main scene "1.MainScene"
// whose canvas (1080 x 1920) is handed to the screen manager. Buttons are
// tapped through the event system; clicks are read back as the sounds started
// and the analytics events tracked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/TarnwellInstaller.hpp"
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"
#include "core/Scripts/UIModule/BaseView.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenInfoAttribute.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/UIModule/UIScreenTransition.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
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
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/UI.hpp"
#include "engine/UI/UISystem.hpp"
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/EventExtension.hpp"
#include "services/Core/AnalyticServices/Signal/AnalyticSignals.hpp"
#include "services/ServicesModule.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenUtils.hpp"
#include "template/Scenes/TemplateViews.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/TemplateTypes.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace ScreenTests {

using namespace Engine;
namespace UIModule = Tarnwell::Scripts::UIModule;
namespace Sk = Velmora::Skerrin::Skerrin;

inline constexpr const char* MainScene = "1.MainScene";

// One click as the analytics service received it.
struct TrackedClick {
    std::string screen_name;
    std::string name;
    bool operator==(const TrackedClick&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const TrackedClick& click) {
    return out << "{" << click.screen_name << ", " << click.name << "}";
}

class TestSceneInstaller : public UIModule::BaseSceneInstaller {
public:
    TestSceneInstaller() = default;
    TestSceneInstaller(const TestSceneInstaller&) = default;
};

// Extra bindings a test adds to the project container, before it starts.
using ProjectBindings = std::function<void(DI::DiContainer&)>;

class TestProjectInstaller : public DI::InstallerComponent {
public:
    void InstallBindings() override {
        DI::DiContainer& container = Container();
        Tarnwell::Scripts::TarnwellInstaller::Install(container);
        container.Bind<Tarnwell::Scripts::Models::SoundSetting>().FromInstance(Sound);
        container.Bind<Sk::Models::SkerrinUserSettingData>().FromInstance(Setting);
        container.Bind<Sk::Models::Controllers::SkerrinSettingDataController>().AsCached();
        container.Bind<Sk::Services::SkerrinSoundServices>().AsCached();
        container.Bind<Core::AnalyticServices::Tools::DeviceInfo>().AsCached();
        container.Bind<Core::AnalyticServices::IAnalyticServices>()
            .To<Core::AnalyticServices::AnalyticServices>()
            .AsCached();
        container.DeclareSignal<Core::AnalyticServices::Signal::EventTrackedSignal>();
        container.DeclareSignal<Core::AnalyticServices::Signal::SetUserIdSignal>();
        if (Extra) Extra(container);
    }
    static inline std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting> Sound;
    static inline std::shared_ptr<Sk::Models::SkerrinUserSettingData> Setting;
    static inline ProjectBindings Extra;
};

inline void RegisterTestTypes() {
    auto& registry = TemplateTests::AppRegistry();
    if (registry.Find<TestSceneInstaller>() != nullptr) return;
    Reflection::ModuleBuilder module(registry, "ScreenTests");
    module.Class<TestSceneInstaller>("TestSceneInstaller", "ScreenTests").Base<UIModule::BaseSceneInstaller>();
    module.Class<TestProjectInstaller>("TestProjectInstaller", "ScreenTests");
}

// The fixture: a started project and the main scene loaded, its screen
// manager and signal bus at hand.
class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int ScreenWidth = 540;
    static constexpr int ScreenHeight = 960;

    Testing::HeadlessEngine engine;
    Render::HeadlessBackend backend{ScreenWidth, ScreenHeight};
    TestSupport::TempFolder folder;
    Audio::RecordingAudioBackend* audio = nullptr;
    DI::DiContainer* project = nullptr;
    UIModule::ScreenManager* screens = nullptr;
    DI::SignalBus* bus = nullptr;
    std::vector<TrackedClick> clicks;

    // Tests that need more bound set it before SetUp runs (in their constructor).
    ProjectBindings extraBindings;

    void SetUp() override {
        Async::Dispatcher::SetMainThread();
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        UI::UISystem::Main().ResetForTests();
        Render::RenderSystem::Main().SetBackend(&backend);
        Audio::SoundManager::Instance().ResetForTests();
        audio = &Audio::AudioDevice::Instance().UseSilent();
        // Other tests of the binary may have moved the folders.
        Storage::Paths::ResetForTests();
        Storage::Paths::SetDataFolder(folder.Path());
        UIModule::SceneDirector::CurrentSceneName.clear();
        // Each test builds its own project: the click service must take its services.
        Sk::Scenes::SkerrinBaseScreenUtils::SetInstance(nullptr);

        RegisterTestTypes();
        ::Blueprints::CsvUtils::UseRegistry(Reflection::TypeRegistry::Default());
        // A fresh engine has forgotten the record readers the registry's first
        // build left; the shipped kit configuration lists the attribution settings.
        Core::AnalyticServices::AnalyticConfig::RegisterRecordType();
        Tarnwell::Scripts::RegisterCoreAssets();
        Sk::Scenes::RegisterTemplateViews();
        for (const char* clip : {"click_button", "button_click"})
            Assets::AssetCatalog::Add<Audio::AudioClip>(
                clip, [name = std::string(clip)] { return Audio::AudioClip::Create(name, 4410, 1, 44100); });
        SceneManager::RegisterScene(MainScene, [](Scene) { BuildScene(); });
        Assets::AssetCatalog::AddScene(MainScene);

        TestProjectInstaller::Sound = std::make_shared<Tarnwell::Scripts::Models::SoundSetting>();
        TestProjectInstaller::Setting = std::make_shared<Sk::Models::SkerrinUserSettingData>();
        TestProjectInstaller::Extra = extraBindings;
        DI::ProjectContext::Create([](GameObject& object) { object.AddComponent<TestProjectInstaller>(); });
        project = DI::ProjectContext::ProjectContainer();
        if (project == nullptr)
            for (const std::string& line : engine.Console().Messages()) std::cout << line << "\n";
        ASSERT_NE(project, nullptr);
        screens = project->Resolve<UIModule::ScreenManager>().get();
        bus = project->Resolve<DI::SignalBus>().get();
        project->Resolve<Core::AnalyticServices::IAnalyticServices>()->Start();
        // The settings are "loaded": the audio service follows their volumes from now on.
        bus->Fire(Tarnwell::Scripts::Utilities::UserDataLoadedSignal{});
        bus->Subscribe<Core::AnalyticServices::Signal::EventTrackedSignal>([this](const auto& signal) {
            using Sk::ThirdPartyServices::AnalyticEvents::Pelvo::ButtonClick;
            if (const auto* click = dynamic_cast<const ButtonClick*>(signal.TrackedEvent.get()))
                clicks.push_back({click->screen_name, click->name});
        });
        Run(project->Resolve<UIModule::SceneDirector>()->LoadSingleSceneAsync(MainScene));
        ASSERT_NE(DI::SceneContext::CurrentContainer(), nullptr);
        audio->ClearCalls();
    }

    void TearDown() override {
        Sk::Scenes::SkerrinBaseScreenUtils::SetInstance(nullptr);
        TestProjectInstaller::Extra = {};
        Render::RenderSystem::Main().ResetForTests();
        Render::Display::ResetForTests();
        Audio::SoundManager::Instance().ResetForTests();
        Storage::Paths::ResetForTests();
    }

    static void BuildScene() {
        UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("Canvas", {1080, 1920}, 0.5f);
        Transform* canvasTransform = canvas->GetTransform();
        auto root = [&](const char* name) {
            GameObject* go = UI::DefaultControls::CreateUIObject(name, canvasTransform);
            UI::RectTransformUtility::Stretch(go->GetComponent<RectTransform>());
            return go->GetTransform();
        };
        Transform* show = root("Show");
        Transform* closed = root("Closed");
        Transform* overlay = root("Overlay");
        closed->GetGameObject()->SetActive(false);
        auto* rootCanvas = canvas->GetGameObject()->AddComponent<UIModule::RootUICanvas>();
        rootCanvas->rootUIShowTransform = show;
        rootCanvas->rootUIClosedTransform = closed;
        rootCanvas->rootUIOverlayTransform = overlay;
        GameObject::Create("EventSystem")->AddComponent<Input::EventSystem>();
        GameObject* context = GameObject::Create("SceneContext");
        context->AddComponent<TestSceneInstaller>()->rootUICanvas = rootCanvas;
        context->AddComponent<DI::SceneContext>();
    }

    template <class T>
    const Async::Task<T>& Run(const Async::Task<T>& task, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) engine.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task;
    }
    template <class T>
    T* Open() {
        auto task = Run(screens->OpenScreen<T>());
        T* presenter = task.Result();
        Settle();
        return presenter;
    }
    template <class T, class M>
    T* Open(std::shared_ptr<M> model) {
        auto task = Run(screens->OpenScreen<T, M>(std::move(model)));
        T* presenter = task.Result();
        Settle();
        return presenter;
    }
    void Settle(int frames = 30) { engine.Step(frames); }

    // A tap on the middle of the rectangle, through the event system.
    void Tap(const Component* widget) {
        ASSERT_NE(widget, nullptr);
        auto* rect = widget->GetGameObject()->template GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        Engine::Rect bounds = UI::RectTransformUtility::ScreenBounds(rect);
        Input::TestDriver::Tap({bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2});
        // Press, release (the click), and the frames the audio service takes to start a sound.
        engine.Step(4);
    }

    int SoundsStarted(const std::string& clip) const {
        int count = 0;
        for (const auto& call : audio->Calls(Audio::AudioCall::Start)) count += call.Clip == clip;
        return count;
    }

    // Writes the last frame as PNG into the build folder and says where.
    void Screenshot(const std::string& name) {
        engine.Step();
        const std::string path = name + ".png";
        ASSERT_TRUE(backend.SaveScreenshot(path));
        std::cout << "screenshot: " << path << "\n";
    }
};

}  // namespace ScreenTests
