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
    void InstallBindings() override;
    static inline std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting> Sound;
    static inline std::shared_ptr<Sk::Models::SkerrinUserSettingData> Setting;
    static inline ProjectBindings Extra;
};

// The test installers, registered once per test binary run in the application's registry.
void RegisterTestTypes();

// A portrait canvas (1080 x 1920) with its show, closed and overlay roots, the
// closed one hidden.
UIModule::RootUICanvas* BuildRootCanvas();

// The fixture: a started project and the main scene loaded, its screen
// manager and signal bus at hand. Its bodies live in ScreenTestSupport.cpp,
// compiled once for every test that uses it.
class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int ScreenWidth = 540;
    static constexpr int ScreenHeight = 960;

    ScreenFixture();
    ~ScreenFixture() override;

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

    void SetUp() override;
    void TearDown() override;

    // The main scene: a portrait canvas with its show, closed and overlay
    // roots, an event system and the scene context.
    static void BuildScene();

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
    void Tap(const Component* widget);

    int SoundsStarted(const std::string& clip) const;

    // Writes the last frame as PNG into the build folder and says where.
    void Screenshot(const std::string& name);
};

}  // namespace ScreenTests
