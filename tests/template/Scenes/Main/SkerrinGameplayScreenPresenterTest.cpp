// The template's in-level screen: the level text and coins on every opening,
// the skip button waiting for a rewarded ad, clicks tracked before the
// overridable hooks, the home button opening the tap-to-play home, and a view
// without any of its widgets.
#include <gtest/gtest.h>

#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace GameplayTests {

using namespace MainScreenTests;
using Sk::Scenes::Main::SkerrinGameplayScreen;
using Sk::Scenes::Main::SkerrinGameplayScreenPresenter;
using Sk::Scenes::Main::SkerrinHomeTapToPlayScreenPresenter;

// A game's screen: its hooks record what ran and it waits at its own placement.
class RecordingGameplay : public SkerrinGameplayScreenPresenter {
public:
    using SkerrinGameplayScreenPresenter::SkerrinGameplayScreenPresenter;
    std::vector<std::string> Hooks;

protected:
    void OnClickReplay() override { Hooks.push_back("replay, clicks tracked " + std::to_string(Clicks())); }
    void OnClickSkip() override { Hooks.push_back("skip"); }

private:
    std::size_t Clicks() const;
};

// A game's screen that binds its own data and still closes through the base.
class OwnBindingGameplay : public SkerrinGameplayScreenPresenter {
public:
    using SkerrinGameplayScreenPresenter::SkerrinGameplayScreenPresenter;
    Async::Task<> BindData() override { return Async::CompletedTask(); }
};

// A view without any of its widgets.
class BareGameplayScreen : public SkerrinGameplayScreen {};
class BareGameplay : public SkerrinGameplayScreenPresenter {
    using SkerrinGameplayScreenPresenter::SkerrinGameplayScreenPresenter;
};

std::vector<TrackedClick>* trackedClicks = nullptr;
std::size_t RecordingGameplay::Clicks() const { return trackedClicks->size(); }

class SkerrinGameplayScreenTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        trackedClicks = &clicks;
        auto& registry = Reflection::TypeRegistry::Default();
        if (registry.Find<RecordingGameplay>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "GameplayTests");
            module.Class<RecordingGameplay>("RecordingGameplay", "GameplayTests")
                .Base<SkerrinGameplayScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute(SkerrinGameplayScreen::TemplateKey));
            module.Class<OwnBindingGameplay>("OwnBindingGameplay", "GameplayTests")
                .Base<SkerrinGameplayScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute(SkerrinGameplayScreen::TemplateKey));
            module.Class<BareGameplayScreen>("BareGameplayScreen", "GameplayTests").Base<SkerrinGameplayScreen>();
            module.Class<BareGameplay>("BareGameplay", "GameplayTests")
                .Base<SkerrinGameplayScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute("BareGameplayScreen"));
        }
        Assets::AssetCatalog::AddPrefab("BareGameplayScreen", [](GameObject& root) {
            Sk::Scenes::ViewKit::PrepareRoot(root);
            root.AddComponent<BareGameplayScreen>();
        });
    }
};

TEST_F(SkerrinGameplayScreenTest, ShowsTheLevelAndCoinsAndTheSkipWaitsForARewardedAd) {
    Progress(3, {{1, LevelStatus::Passed}, {2, LevelStatus::Skipped}});
    SetCoins(250);
    auto open = screens->OpenScreen<SkerrinGameplayScreenPresenter>();
    // Not ready in the frame it binds: the readiness is checked from the next frame on.
    SkerrinGameplayScreen* view = nullptr;
    for (int i = 0; i < 600 && !open.IsCompleted(); ++i) engine.Step();
    ASSERT_TRUE(open.IsCompleted());
    view = open.Result()->View;
    Settle(2);
    EXPECT_EQ(Text(view->LevelText()), "Level 3");
    EXPECT_EQ(Text(view->CurrencyView()->currencyValueText.Get()), "250");
    EXPECT_TRUE(IsInteractable(view->BtnSkip()));

    // The text is written once per opening; coins follow every change.
    Levels().SelectLevel(4);
    SetCoins(400);
    Settle(120);
    EXPECT_EQ(Text(view->LevelText()), "Level 3");
    EXPECT_EQ(Text(view->CurrencyView()->currencyValueText.Get()), "400");

    // Closed: the counter no longer follows, and opening again binds afresh.
    Run(open.Result()->CloseViewAsync());
    EXPECT_FALSE(view->CurrencyView()->IsSubscribed());
    Open<SkerrinGameplayScreenPresenter>();
    EXPECT_EQ(Text(view->LevelText()), "Level 4");
    EXPECT_TRUE(view->CurrencyView()->IsSubscribed());
}

TEST_F(SkerrinGameplayScreenTest, ButtonsAreTrackedBeforeTheHooksAndHomeOpensTheTapToPlayHome) {
    auto* screen = Open<RecordingGameplay>();
    SkerrinGameplayScreen* view = screen->View;

    Tap(view->BtnReplay());
    Tap(view->BtnSkip());
    EXPECT_EQ(screen->Hooks, (std::vector<std::string>{"replay, clicks tracked 1", "skip"}));
    Tap(view->BtnHome());
    Settle();
    const std::vector<TrackedClick> expected{{"1.MainScene/SkerrinGameplayScreen", "BtnReplay"},
                                             {"1.MainScene/SkerrinGameplayScreen", "BtnSkip"},
                                             {"1.MainScene/SkerrinGameplayScreen", "BtnHome"}};
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(SoundsStarted("click_button"), 3);
    IScreenPresenter* top = screens->CurrentActiveScreen().Value();
    EXPECT_NE(dynamic_cast<SkerrinHomeTapToPlayScreenPresenter*>(top), nullptr);
}

TEST_F(SkerrinGameplayScreenTest, AViewWithoutItsWidgetsOpensBindsAndCloses) {
    auto* screen = Open<BareGameplay>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ScreenStatus(), UIModule::ScreenStatus::Opened);
    Run(screen->CloseViewAsync());
    EXPECT_EQ(screen->ScreenStatus(), UIModule::ScreenStatus::Closed);
    EXPECT_TRUE(engine.Console().Messages(ConsoleLevel::Error).empty());
}

TEST_F(SkerrinGameplayScreenTest, AScreenBindingItsOwnDataClosesWithoutTouchingTheUnboundWidgets) {
    auto* screen = Open<OwnBindingGameplay>();
    SkerrinGameplayScreen* view = screen->View;
    EXPECT_FALSE(view->CurrencyView()->IsSubscribed());
    const bool skipReady = view->BtnSkip()->IsInteractable();
    Run(screen->CloseViewAsync());
    Settle();
    EXPECT_FALSE(view->CurrencyView()->IsSubscribed());
    EXPECT_EQ(view->BtnSkip()->IsInteractable(), skipReady);
    EXPECT_TRUE(engine.Console().Messages(ConsoleLevel::Error).empty());
}

}  // namespace GameplayTests
