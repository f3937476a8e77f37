// The whole game, headless, as a player meets it: start-up through the
// loading screen to the board of the player's level, levels played by taps
// through the event system, replay, skip, the back key, and a restart on the
// same data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/Context.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/WorldRenderer.hpp"
#include "engine/Scene/Application.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Sdk/RemoteConfig.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/UI/Slider.hpp"
#include "game/Controller/Gun.hpp"
#include "game/Controller/Level.hpp"
#include "game/Data/BoardModel.hpp"
#include "game/Data/LevelSolver.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Scenes/Main/GameWinScreenPresenter.hpp"
#include "game/Scenes/Main/HomeSimpleScreenPresenter.hpp"
#include "game/Signals/CreateLevelSignal.hpp"
#include "game/Signals/ResetLevelSignal.hpp"
#include "game/Signals/SkipLevelSignal.hpp"
#include "game/TappelStart.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/ServiceImplementation/AdjustAnalyticTracker/AdjustTracker.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalyticTracker.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinCollectionItemViewHelper.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/AnalyticsLogSupport.hpp"

namespace PlayThroughTest {
namespace {

using Velmora::Tappel::GameManager;
using Velmora::Tappel::GamePlayScreenPresenter;
using Velmora::Tappel::GameWinScreenPresenter;
using Velmora::Tappel::Hint;
using Velmora::Tappel::Controller::Gun;
using Velmora::Tappel::Controller::Level;
using ScreenStatus = Tarnwell::Scripts::UIModule::ScreenStatus;

class PlayThrough : public ::testing::Test {
protected:
    PlayThrough() {
        Engine::Storage::Paths::SetDataFolder(data.Path());
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
    }
    ~PlayThrough() override { Quit(); }

    // A fresh engine with the game started on it, up to the board of the
    // player's level under the in-level screen.
    void Play() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Playing() && Shows(InLevel()); }));
    }
    void Boot() {
        engine.emplace();
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Render::RenderSystem::Main().ResetForTests();
        Engine::Render::Display::ResetForTests();  // 1080 x 1920
        Engine::Render::WorldRenderer::ResetForTests();
        Engine::Render::RenderSystem::Main().SetBackend(&screen);
        Engine::Input::InputSystem::ResetForTests();
        Engine::Input::InputSystem::EnsureRegistered();
        Engine::Audio::SoundManager::Instance().ResetForTests();
        sound = &Engine::Audio::AudioDevice::Instance().UseSilent();
        ASSERT_NE(Velmora::Tappel::TappelStart::Start(), nullptr)
            << ::testing::PrintToString(engine->Console().Messages(Engine::ConsoleLevel::Error));
    }

    // What closing the window does: the quit notifications (records saved),
    // then the containers end.
    void Quit() {
        if (!engine) return;
        Engine::Application::Quit();
        engine->Step();
        Engine::PlayerLoop::Main().Shutdown();
        Engine::Render::RenderSystem::Main().SetBackend(nullptr);
        Engine::Input::InputSystem::ResetForTests();
        Engine::Audio::SoundManager::Instance().ResetForTests();
        engine.reset();
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
    }

    // Frames until the condition holds; the tables are read on worker
    // threads, so a little real time passes between frames.
    template <class Condition>
    bool StepUntil(Condition condition, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            engine->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    Engine::DI::DiContainer* Scene() const { return Engine::DI::SceneContext::CurrentContainer(); }
    GameManager* Manager() const {
        auto* scene = Scene();
        return scene != nullptr && scene->HasBinding<GameManager>() ? scene->Resolve<GameManager>().get() : nullptr;
    }
    Level* Board() const { return Manager() != nullptr ? Manager()->Board() : nullptr; }
    bool Playing() const {
        return Board() != nullptr && Board()->IsPlaying() && Manager()->PendingFlows() == 0;
    }
    GamePlayScreenPresenter* InLevel() const {
        auto* scene = Scene();
        return scene != nullptr ? scene->Resolve<GamePlayScreenPresenter>().get() : nullptr;
    }
    // The level caption of the in-level screen.
    std::string Caption() const { return InLevel()->GameView()->textLv->GetText(); }
    Tarnwell::Scripts::UIModule::ScreenManager& Screens() const {
        return *Engine::DI::ProjectContext::ProjectContainer()->Resolve<Tarnwell::Scripts::UIModule::ScreenManager>();
    }
    bool Shows(const Tarnwell::Scripts::UIModule::IScreenPresenter* presenter) const {
        return presenter != nullptr && presenter->ScreenStatus() == ScreenStatus::Opened &&
               !Screens().ActiveScreens().empty() && Screens().ActiveScreens().back() == presenter;
    }
    GameWinScreenPresenter* WinScreen() const {
        for (auto* screen : Screens().ActiveScreens())
            if (auto* win = dynamic_cast<GameWinScreenPresenter*>(screen)) return win;
        return nullptr;
    }

    void TapGun(const Gun& gun) {
        Engine::Input::TestDriver::TapWorld(gun.GetTransform()->Position());
        engine->Step(2);
    }
    // A tap on a button, once its screen's opening (which holds input back) is over.
    void TapButton(const Engine::Component& button) {
        engine->Step(20);
        const auto corners = button.GetGameObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        Engine::Input::TestDriver::Tap({(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2});
        engine->Step(2);
    }
    const Gun& GunOf(const Hint& shot) const {
        const auto& guns = shot.gun == Velmora::Tappel::EGunType::GunYellow ? *Board()->GunHorizontalArray()
                                                                            : *Board()->GunVerticalArray();
        return *guns[static_cast<std::size_t>(shot.index)];
    }
    // Fires the shots one by one, each once its bullet has crossed the board.
    void Fire(const std::vector<Hint>& shots) {
        for (const Hint& shot : shots) {
            TapGun(GunOf(shot));
            engine->Step(60);
        }
    }
    // The current board's target, solved and fired.
    void Solve() {
        const auto solution =
            Velmora::Tappel::Data::SolveTarget(Velmora::Tappel::Data::BoardModel::FromTarget(*Board()->LevelDataState()));
        ASSERT_TRUE(solution.Solvable);
        Fire(solution.Shots);
    }

    int StoredCurrentLevel() const {
        const std::string text =
            Engine::Storage::KeyValueStore::Default().GetString("LD-SkerrinUserLevelData", "");
        const auto at = text.find("\"CurrentLevel\":");
        return at == std::string::npos ? 0 : std::stoi(text.substr(at + 15));
    }
    int Started(const std::string& clip) const {
        int count = 0;
        for (const auto& call : sound->Calls(Engine::Audio::AudioCall::Start)) count += call.Clip == clip;
        return count;
    }
    // Openings of a view, as the screen manager reports them.
    int Opened(const std::string& view) const {
        int count = 0;
        for (const auto& line : engine->Console().Messages()) count += line.find("open screen view " + view) == 0;
        return count;
    }
    // Saved under the build folder (the tests' working folder).
    void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(screen.SaveScreenshot("screenshots/" + name));
    }

    TestSupport::TempFolder data;
    Engine::Render::HeadlessBackend screen;
    std::optional<Engine::Testing::HeadlessEngine> engine;
    Engine::Audio::RecordingAudioBackend* sound = nullptr;
};

TEST_F(PlayThrough, StartUpReachesLevelOneAndItsHintsWinItOnce) {
    // The loading bar only rises, to 1, before the main scene shows.
    ASSERT_NO_FATAL_FAILURE(Boot());
    std::vector<float> bar;
    ASSERT_TRUE(StepUntil([&] {
        if (auto* slider = Engine::Object::FindObjectOfType<Engine::UI::Slider>()) {
            if (bar.empty() || slider->Value() != bar.back()) bar.push_back(slider->Value());
            if (bar.size() == 3) Save("loading.png");
        }
        return Playing() && Shows(InLevel());
    }));
    ASSERT_GE(bar.size(), 3u);
    for (std::size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]);
    EXPECT_FLOAT_EQ(bar.back(), 1.0f);
    EXPECT_EQ(Board()->LevelNumber(), 1);
    EXPECT_EQ(Caption(), "Level 1");
    EXPECT_TRUE(Board()->Hints().UsingHintStarted());

    Fire(Board()->LevelDataState()->ListHint);
    ASSERT_TRUE(StepUntil([&] { return Shows(WinScreen()); }, 120));
    engine->Step(90);
    Save("win.png");
    EXPECT_EQ(Started("Win"), 1);
    EXPECT_EQ(Opened("GameWinScreenView"), 1);
    EXPECT_EQ(StoredCurrentLevel(), 2);
    EXPECT_FALSE(Board()->IsPlaying());

    // Next: level 2 on the board, its number on the in-level screen.
    TapButton(*WinScreen()->View->btnNext);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Shows(InLevel()); }, 120));
    EXPECT_EQ(Board()->LevelNumber(), 2);
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(WinScreen(), nullptr) << "the win screen left the stack";
    engine->Step(30);
    Save("level2.png");
}

TEST_F(PlayThrough, ReplayRebuildsTheSameLevelWithoutSavingAndSkipAdvances) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const std::uint64_t build = Board()->BuildGeneration();
    Fire({Board()->LevelDataState()->ListHint.front()});

    // A replay rebuilds the same level.
    TapButton(*InLevel()->View->btnReplay);
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 120));
    EXPECT_EQ(Board()->LevelNumber(), 1);
    const std::uint64_t oneReplay = Board()->BuildGeneration() - build;
    EXPECT_GT(oneReplay, 0u);
    EXPECT_EQ(StoredCurrentLevel(), 0) << "a replay saves nothing";

    // Two fast replays leave one board standing: every cell back in the pool
    // but those of the grid and the preview.
    TapButton(*InLevel()->View->btnReplay);
    Scene()->Resolve<Engine::DI::SignalBus>()->Fire(Velmora::Tappel::Signals::ResetLevelSignal{});
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 120));
    engine->Step(30);
    auto pools = Engine::DI::ProjectContext::ProjectContainer()->Resolve<Tarnwell::Scripts::Utilities::ObjectPoolManager>();
    const int cells = Board()->ColumnCount() * Board()->RowCount();
    EXPECT_EQ(pools->CountSpawned(pools->LoadedTemplate("Block")), 2 * cells);

    // Skip: the placeholder rewarded ad completes at once.
    TapButton(*InLevel()->View->btnSkip);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Board()->LevelNumber() == 2; }, 120));
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(StoredCurrentLevel(), 2);
    // Sound still plays after the rewarded ad.
    EXPECT_FALSE(Engine::Audio::SoundManager::Instance().IsPaused());
    EXPECT_FALSE(Engine::Audio::AudioDevice::Instance().ListenerPaused());
    const int shots = Started("Gun");
    Solve();
    EXPECT_GT(Started("Gun"), shots);
}

TEST_F(PlayThrough, RequestsThatNoLongerFitTheBoardAreDropped) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Engine::DI::SignalBus& bus = *Scene()->Resolve<Engine::DI::SignalBus>();
    // Replay and skip arriving after the winning shot, before the win screen is up.
    const auto& hints = Board()->LevelDataState()->ListHint;
    Fire({hints.begin(), hints.end() - 1});
    TapGun(GunOf(hints.back()));
    ASSERT_TRUE(StepUntil([&] { return !Board()->IsPlaying(); }, 120));
    bus.Fire(Velmora::Tappel::Signals::SkipLevelSignal{});
    bus.Fire(Velmora::Tappel::Signals::ResetLevelSignal{});
    ASSERT_TRUE(StepUntil([&] { return Shows(WinScreen()) && Manager()->PendingFlows() == 0; }, 120));
    EXPECT_EQ(StoredCurrentLevel(), 2) << "progress moved once";
    EXPECT_FALSE(Board()->IsPlaying()) << "no board was built behind the win screen";

    // Next twice (a stale second press): one build of level 2.
    bus.Fire(Velmora::Tappel::Signals::CreateLevelSignal{});
    bus.Fire(Velmora::Tappel::Signals::CreateLevelSignal{});
    ASSERT_TRUE(StepUntil([&] { return Playing(); }, 120));
    const std::uint64_t build = Board()->BuildGeneration();
    engine->Step(30);
    EXPECT_EQ(Board()->BuildGeneration(), build);
    EXPECT_EQ(Board()->LevelNumber(), 2);
}

TEST_F(PlayThrough, PastTheLastLevelPlayWrapsToLevelOne) {
    // A player who has passed every level of the table.
    auto& store = Engine::Storage::KeyValueStore::Default();
    store.SetString("LD-SkerrinUserLevelData", R"({"CurrentLevel": 101})");
    store.Save();
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_EQ(Board()->LevelNumber(), 1);
    EXPECT_EQ(Caption(), "Level 1");
    EXPECT_EQ(StoredCurrentLevel(), 1);
}

TEST_F(PlayThrough, ASkipOnTheLastLevelWrapsToLevelOne) {
    auto& store = Engine::Storage::KeyValueStore::Default();
    store.SetString("LD-SkerrinUserLevelData", R"({"CurrentLevel": 100})");
    store.Save();
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_EQ(Board()->LevelNumber(), 100);
    TapButton(*InLevel()->View->btnSkip);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Board()->LevelNumber() == 1; }, 120));
    EXPECT_EQ(Caption(), "Level 1");
    EXPECT_EQ(StoredCurrentLevel(), 1);
}

TEST_F(PlayThrough, RemoteValuesReachTheAdsSettingsAndTheFlags) {
    auto remote = std::make_shared<Engine::Sdk::ScriptedRemoteConfigSdk>();
    Engine::Sdk::RemoteConfigValues kept;  // active from an earlier run
    kept.Add("show_interstitial_ads_interval", "25");
    remote->SetActive(kept);
    Engine::Sdk::RemoteConfigValues fetched;
    fetched.Add("show_interstitial_ads_interval", "30");
    fetched.Add("IsDailyRewardEnable", "false");
    remote->SucceedFetch(fetched);
    Engine::Sdk::RemoteConfig::Set(remote);
    ASSERT_NO_FATAL_FAILURE(Play());
    Engine::DI::DiContainer& project = *Engine::DI::ProjectContext::ProjectContainer();
    auto ads = project.Resolve<Core::AdsServices::AdServicesConfig>();
    auto flags = project.Resolve<Velmora::Skerrin::Skerrin::SkerrinFeatureConfig>();
    // The success signal comes before the fetched values are activated: the
    // interval copied then is the one active at that moment; the flags are
    // read on a later frame, from the fetched values.
    EXPECT_EQ(ads->InterstitialAdInterval(), 25);
    EXPECT_FALSE(flags->IsDailyRewardEnable);
    EXPECT_TRUE(flags->IsSFXEnable);

    // Every later success copies the value again.
    project.Resolve<Engine::DI::SignalBus>()->Fire(
        ServiceImplementation::FireBaseRemoteConfig::RemoteConfigInitializeSucceededSignal{});
    EXPECT_EQ(ads->InterstitialAdInterval(), 30);

    // The attribution tracker alone sends the level events under the account's tokens.
    const auto* tokens =
        project.Resolve<ServiceImplementation::AdjustAnalyticTracker::AdjustTracker>()->CustomEventKeys();
    ASSERT_NE(tokens, nullptr);
    EXPECT_EQ(tokens->Count(), 3u);
    for (const char* level : {"LevelStart", "LevelPassed", "LevelFailed"}) EXPECT_TRUE(tokens->ContainsKey(level));
    const auto* analytics =
        project.Resolve<ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalyticTracker>()->CustomEventKeys();
    EXPECT_TRUE(analytics == nullptr || !analytics->ContainsKey("LevelStart"));
    Quit();
    Engine::Sdk::RemoteConfig::ResetForTests();
}

TEST_F(PlayThrough, ALevelsMomentsReachTheAnalyticsLog) {
    TemplateTests::AnalyticsLog log;
    ASSERT_NO_FATAL_FAILURE(Play());
    Fire(Board()->LevelDataState()->ListHint);
    ASSERT_TRUE(StepUntil([&] { return Shows(WinScreen()); }, 120));
    TapButton(*WinScreen()->View->btnNext);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Board()->LevelNumber() == 2; }, 120));
    TapButton(*InLevel()->View->btnSkip);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Board()->LevelNumber() == 3; }, 120));

    // The level events in the order played, each under its level's number.
    // Nothing plays a level through the level controller, so no level_start.
    std::vector<std::string> levels;
    for (const std::string& event : log.Events()) {
        const std::string name = event.substr(0, event.find(' '));
        const auto level = event.find(" level:");
        if ((name.rfind("level_", 0) == 0 || name == "first_win") && level != std::string::npos)
            levels.push_back(name + event.substr(level, event.find(' ', level + 1) - level));
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"level_passed level:int64=1", "first_win level:int64=1",
                                                "level_skipped level:int64=2"}));
    // The property the win is read with went out before it.
    const auto road = log.Road();
    const auto property = std::find(road.begin(), road.end(), "property level_max=1");
    const auto win = std::find_if(road.begin(), road.end(),
                                  [](const std::string& line) { return line.rfind("level_passed", 0) == 0; });
    EXPECT_LT(property, win);
}

TEST_F(PlayThrough, ARestartOnTheSameDataFolderOpensTheLevelReached) {
    ASSERT_NO_FATAL_FAILURE(Play());
    TapButton(*InLevel()->View->btnSkip);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Board()->LevelNumber() == 2; }, 120));
    Solve();
    ASSERT_TRUE(StepUntil([&] { return Shows(WinScreen()); }, 120));
    engine->Step(5);

    Quit();
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_EQ(Board()->LevelNumber(), 3);
    EXPECT_EQ(Caption(), "Level 3");
}

TEST_F(PlayThrough, TheSimpleHomesPlayButtonOpensTheInLevelScreen) {
    ASSERT_NO_FATAL_FAILURE(Play());
    auto home = Screens().OpenScreen<Velmora::Tappel::Scenes::Main::HomeSimpleScreenPresenter>();
    ASSERT_TRUE(StepUntil([&] { return home.IsCompleted(); }, 120));
    auto* presenter = home.Result();
    ASSERT_NE(presenter, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shows(presenter); }, 120));
    TapButton(*presenter->View->PlayButton);
    ASSERT_TRUE(StepUntil([&] { return Shows(InLevel()); }, 120));
    EXPECT_EQ(Board()->LevelNumber(), 1);
    EXPECT_TRUE(Board()->IsPlaying());
}

TEST_F(PlayThrough, EveryShopCellSharesTheOneCellHelperOfTheProject) {
    using Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew::SkerrinCollectionItemViewHelper;
    ASSERT_NO_FATAL_FAILURE(Play());
    Engine::DI::DiContainer& project = *Engine::DI::ProjectContext::ProjectContainer();
    auto helper = project.TryResolve<SkerrinCollectionItemViewHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(project.Resolve<SkerrinCollectionItemViewHelper>(), helper);
}

TEST_F(PlayThrough, TheBackKeyOnTheLastScreenAsksToQuit) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Fire(Board()->LevelDataState()->ListHint);
    ASSERT_TRUE(StepUntil([&] { return Shows(WinScreen()); }, 120));
    TapButton(*WinScreen()->View->btnNext);
    ASSERT_TRUE(StepUntil([&] { return Playing() && Shows(InLevel()); }, 120));

    // One screen left: the back key asks before quitting, and the board stays.
    Engine::Input::TestDriver::PressKey(Engine::Input::KeyCode::Escape);
    engine->Step(30);
    EXPECT_TRUE(engine->Console().Contains("Show popup confirm quit app"));
    EXPECT_EQ(Board()->LevelNumber(), 2);
    EXPECT_TRUE(Board()->IsPlaying());
}

}  // namespace
}  // namespace PlayThroughTest
