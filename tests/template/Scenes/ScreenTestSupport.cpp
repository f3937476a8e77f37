// The screen fixture's bodies, compiled once for all the tests that use it.
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace ScreenTests {

// Builds the project and scene that a screen test runs in, and afterwards resets the engine-wide
// state it touched. SetUp clears the singletons, places the records and extra bindings in the
// installer's static fields, creates the project context that reads them, and then loads the main
// scene. The statics are the way in because the installer is created by AddComponent, which passes
// it no arguments. Once the scene is loaded, the remaining helpers tap widgets, count sounds and
// save pictures.
void TestProjectInstaller::InstallBindings() {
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
    // The test's own bindings come last, after the shared ones. An empty function means the test
    // has none.
    if (Extra) Extra(container);
}

void RegisterTestTypes() {
    auto& registry = TemplateTests::AppRegistry();
    // The registry is kept from test to test while SetUp runs for each, so from the second call on
    // there is nothing left to register.
    if (registry.Find<TestSceneInstaller>() != nullptr) return;
    Reflection::ModuleBuilder module(registry, "ScreenTests");
    module.Class<TestSceneInstaller>("TestSceneInstaller", "ScreenTests")
        .Base<UIModule::BaseSceneInstaller>();
    module.Class<TestProjectInstaller>("TestProjectInstaller", "ScreenTests");
}

ScreenFixture::ScreenFixture() = default;
ScreenFixture::~ScreenFixture() = default;

void ScreenFixture::SetUp() {
    Async::Dispatcher::SetMainThread();
    Render::RenderSystem::Main().ResetForTests();
    Render::Display::ResetForTests();
    UI::UISystem::Main().ResetForTests();
    Render::RenderSystem::Main().SetBackend(&backend);
    Audio::SoundManager::Instance().ResetForTests();
    // The silent device hands back its recording backend, which SoundsStarted reads later.
    audio = &Audio::AudioDevice::Instance().UseSilent();
    // Other tests of the binary may have moved the folders.
    Storage::Paths::ResetForTests();
    Storage::Paths::SetDataFolder(folder.Path());
    // The scene name is static and would otherwise still hold the one from the previous test.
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
    // Both click sounds are stand-alone clips of 4410 samples at 44100 Hz, a tenth of a second.
    // Each factory keeps its own copy of the name, so it does not depend on the loop variable.
    for (const char* clip : {"click_button", "button_click"})
        Assets::AssetCatalog::Add<Audio::AudioClip>(
            clip, [name = std::string(clip)] { return Audio::AudioClip::Create(name, 4410, 1, 44100); });
    SceneManager::RegisterScene(MainScene, [](Scene) { BuildScene(); });
    Assets::AssetCatalog::AddScene(MainScene);

    // The records and Extra must be set before the context is created, because InstallBindings
    // hands them to the container. New records for each test keep settings from carrying over.
    TestProjectInstaller::Sound = std::make_shared<Tarnwell::Scripts::Models::SoundSetting>();
    TestProjectInstaller::Setting = std::make_shared<Sk::Models::SkerrinUserSettingData>();
    TestProjectInstaller::Extra = extraBindings;
    DI::ProjectContext::Create([](GameObject& object) { object.AddComponent<TestProjectInstaller>(); });
    project = DI::ProjectContext::ProjectContainer();
    // A missing container gives no reason by itself, so the console messages are printed before
    // the assertion ends the set-up.
    if (project == nullptr)
        for (const std::string& line : engine.Console().Messages()) std::cout << line << "\n";
    ASSERT_NE(project, nullptr);
    // These pointers own nothing and are usable only as long as the project container keeps the
    // services.
    screens = project->Resolve<UIModule::ScreenManager>().get();
    bus = project->Resolve<DI::SignalBus>().get();
    project->Resolve<Core::AnalyticServices::IAnalyticServices>()->Start();
    // The settings are "loaded": the audio service follows their volumes from now on.
    bus->Fire(Tarnwell::Scripts::Utilities::UserDataLoadedSignal{});
    bus->Subscribe<Core::AnalyticServices::Signal::EventTrackedSignal>([this](const auto& signal) {
        using Sk::ThirdPartyServices::AnalyticEvents::Pelvo::ButtonClick;
        // Other tracked events give a null cast and are skipped, so clicks holds button clicks
        // only, in the order they were tracked.
        if (const auto* click = dynamic_cast<const ButtonClick*>(signal.TrackedEvent.get()))
            clicks.push_back({click->screen_name, click->name});
    });
    Run(project->Resolve<UIModule::SceneDirector>()->LoadSingleSceneAsync(MainScene));
    ASSERT_NE(DI::SceneContext::CurrentContainer(), nullptr);
    // Sounds started during the set-up are dropped, so a test counts only its own.
    audio->ClearCalls();
}

void ScreenFixture::TearDown() {
    Sk::Scenes::SkerrinBaseScreenUtils::SetInstance(nullptr);
    TestProjectInstaller::Extra = {};
    // The render system was given the address of the fixture's backend member, so it is reset
    // here, while that member still exists.
    Render::RenderSystem::Main().ResetForTests();
    Render::Display::ResetForTests();
    Audio::SoundManager::Instance().ResetForTests();
    Storage::Paths::ResetForTests();
}

UIModule::RootUICanvas* BuildRootCanvas() {
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("Canvas", {1080, 1920}, 0.5f);
    Transform* canvasTransform = canvas->GetTransform();
    // Each root fills the whole canvas.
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
    return rootCanvas;
}

void ScreenFixture::BuildScene() {
    UIModule::RootUICanvas* rootCanvas = BuildRootCanvas();
    GameObject::Create("EventSystem")->AddComponent<Input::EventSystem>();
    GameObject* context = GameObject::Create("SceneContext");
    // The installer has its canvas before the scene context is added, so the context never meets
    // an installer without one.
    context->AddComponent<TestSceneInstaller>()->rootUICanvas = rootCanvas;
    context->AddComponent<DI::SceneContext>();
}

void ScreenFixture::Tap(const Component* widget) {
    ASSERT_NE(widget, nullptr);
    auto* rect = widget->GetGameObject()->template GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The tap goes to the middle of the bounds: a rectangle at (100, 200) of size 80 x 40 is
    // tapped at (140, 220). A failed assertion above leaves only this helper, and the calling test
    // goes on.
    Engine::Rect bounds = UI::RectTransformUtility::ScreenBounds(rect);
    Input::TestDriver::Tap({bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2});
    // Press, release (the click), and the frames the audio service takes to start a sound.
    engine.Step(4);
}

int ScreenFixture::SoundsStarted(const std::string& clip) const {
    int count = 0;
    // The comparison counts as 1 or 0, so only starts of this clip are added up.
    for (const auto& call : audio->Calls(Audio::AudioCall::Start)) count += call.Clip == clip;
    return count;
}

void ScreenFixture::Screenshot(const std::string& name) {
    // One more frame is drawn so that the picture includes changes made since the last step.
    engine.Step();
    const std::string path = name + ".png";
    ASSERT_TRUE(backend.SaveScreenshot(path));
    std::cout << "screenshot: " << path << "\n";
}

}  // namespace ScreenTests
