// The template's home screens: both open themselves once their view is
// ready, a tap anywhere on the tap-to-play home starts play, the counter
// keeps one subscription however often the screen binds, the settings button
// gets its services, and a simple home without level and shop buttons binds
// only play.
#include <gtest/gtest.h>

#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/Scenes/Main/SkerrinMainSceneInstaller.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace HomeTests {

using namespace MainScreenTests;
using Sk::Scenes::Main::SkerrinGameplayScreenPresenter;
using Sk::Scenes::Main::SkerrinHomeSimpleScreenPresenter;
using Sk::Scenes::Main::SkerrinHomeSimpleScreenView;
using Sk::Scenes::Main::SkerrinHomeTapToPlayScreenPresenter;
using Sk::Signals::UpdateCurrencySignal;

std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

// A game's simple home, on a view without level and shop buttons.
class GameHome : public SkerrinHomeSimpleScreenPresenter {
public:
    using SkerrinHomeSimpleScreenPresenter::SkerrinHomeSimpleScreenPresenter;

protected:
    void OnClickPlay() override { Played().push_back("play"); }
    void OnClickLevel() override { Played().push_back("level"); }
    void OnClickShop() override { Played().push_back("shop"); }
};

class SkerrinHomeScreensTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        Played().clear();
        auto& registry = Reflection::TypeRegistry::Default();
        if (registry.Find<GameHome>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "HomeTests");
            module.Class<GameHome>("GameHome", "HomeTests")
                .Base<SkerrinHomeSimpleScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute("PlayOnlyHome"));
        }
        Assets::AssetCatalog::AddPrefab("PlayOnlyHome", [](GameObject& root) {
            auto* view = root.AddComponent<SkerrinHomeSimpleScreenView>();
            SkerrinHomeSimpleScreenView::BuildLayout(root, *view);
            view->LevelButton->GetGameObject()->SetActive(false);
            view->ShopButton->GetGameObject()->SetActive(false);
            view->LevelButton = nullptr;
            view->ShopButton = nullptr;
        });
    }
};

TEST_F(SkerrinHomeScreensTest, ATapAnywhereOnTheTapToPlayHomeStartsPlay) {
    SetCoins(120);
    auto* home = Open<SkerrinHomeTapToPlayScreenPresenter>();
    auto* view = home->View;
    EXPECT_EQ(home->ScreenStatus(), UIModule::ScreenStatus::Opened);
    EXPECT_EQ(Text(view->CoinText->currencyValueText.Get()), "120");

    // Opened by the screen manager and by itself: one subscription all the same.
    int shown = 0;
    bus->Subscribe<UpdateCurrencySignal>([&](const UpdateCurrencySignal&) { ++shown; });
    Inventory().UpdateCurrency(150);
    Settle(120);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Text(view->CoinText->currencyValueText.Get()), "150");

    // The middle of the screen holds no other button: the tap lands on the play surface.
    Input::TestDriver::Tap({ScreenWidth / 2.0f, ScreenHeight / 2.0f});
    Settle();
    EXPECT_EQ(clicks.front(), (TrackedClick{"1.MainScene/SkerrinHomeTapToPlayScreenView", "TaptoplayButton"}));
    IScreenPresenter* top = screens->CurrentActiveScreen().Value();
    EXPECT_NE(dynamic_cast<SkerrinGameplayScreenPresenter*>(top), nullptr);
    EXPECT_FALSE(view->CoinText->IsSubscribed());
}

TEST_F(SkerrinHomeScreensTest, TheTapToPlayHomeScreenshot) {
    SetCoins(1250);
    Open<SkerrinHomeTapToPlayScreenPresenter>();
    Settle(120);
    Screenshot("tap_to_play_home");
}

TEST_F(SkerrinHomeScreensTest, TheSettingsButtonGetsItsServicesAndShowsTheSettings) {
    project->Resolve<Controllers::SkerrinSettingDataController>()->SetMusicOnOff();
    auto* home = Open<SkerrinHomeTapToPlayScreenPresenter>();
    Sk::Scenes::SkerrinSettingButtonView* settings = home->View->SettingButtonView.Get();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->SoundButton->IsOn());
    EXPECT_FALSE(settings->MusicButton->IsOn());
}

TEST_F(SkerrinHomeScreensTest, ASimpleHomeWithoutLevelAndShopButtonsBindsOnlyPlay) {
    auto* home = Open<GameHome>();
    EXPECT_EQ(home->ScreenStatus(), UIModule::ScreenStatus::Opened);
    Tap(home->View->PlayButton.Get());
    EXPECT_EQ(Played(), std::vector<std::string>{"play"});
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/SkerrinHomeSimpleScreenView", "PlayButton"}}));
}

TEST_F(SkerrinHomeScreensTest, TheSimpleHomeButtonsCallTheHooks) {
    auto* home = Open<SkerrinHomeSimpleScreenPresenter>();
    auto* view = home->View;
    Tap(view->PlayButton.Get());
    Tap(view->LevelButton.Get());
    Tap(view->ShopButton.Get());
    // The template's hooks do nothing: the home stays, each click tracked once.
    EXPECT_EQ(screens->CurrentActiveScreen().Value(), home);
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(SoundsStarted("click_button"), 3);
}

// The template's own main scene: the simple home placed in it opens once the
// scene's installer has attached it to its presenter.
TEST_F(SkerrinHomeScreensTest, TheTemplateMainSceneOpensTheSimpleHomePlacedInIt) {
    SceneManager::RegisterScene("TemplateMain", [](Scene) {
        UIModule::RootUICanvas* rootCanvas = BuildRootCanvas();
        GameObject* placed = UI::DefaultControls::CreateUIObject(SkerrinHomeSimpleScreenView::TemplateKey,
                                                                 rootCanvas->rootUIShowTransform.Get());
        SkerrinHomeSimpleScreenView::BuildTemplate(*placed);
        GameObject::Create("EventSystem")->AddComponent<Input::EventSystem>();
        GameObject* context = GameObject::Create("SceneContext");
        context->AddComponent<Sk::Scenes::Main::SkerrinMainSceneInstaller>()->rootUICanvas = rootCanvas;
        context->AddComponent<DI::SceneContext>();
    });
    Assets::AssetCatalog::AddScene("TemplateMain");
    Run(project->Resolve<UIModule::SceneDirector>()->LoadSingleSceneAsync("TemplateMain"));
    Settle();
    auto home = DI::SceneContext::CurrentContainer()->Resolve<SkerrinHomeSimpleScreenPresenter>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ScreenStatus(), UIModule::ScreenStatus::Opened);
    EXPECT_TRUE(home->View->CoinText->IsSubscribed());
}

}  // namespace HomeTests
