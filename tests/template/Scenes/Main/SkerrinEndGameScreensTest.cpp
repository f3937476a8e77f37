// The end-of-level screens: the win screen's item unlock (InProgress at once
// below 1, Owned when the progress ends at 1 or more, also with no progress
// widget and when its view goes mid-way), its glow spinning once per opening
// and stopping on close, the star reveal, the lose screen without widgets,
// and the alternate screens' rewarded buttons. Screenshots of the win screen.
#include <gtest/gtest.h>

#include "template/Scenes/Main/EndGame/SkerrinAlternateEndScreenPresenters.hpp"
#include "template/Scenes/Main/EndGame/SkerrinLoseScreenPresenter.hpp"
#include "template/Scenes/Main/EndGame/SkerrinWinScreenPresenter.hpp"
#include "engine/Assets/SpriteAssets.hpp"
#include "engine/Tween/TweenControl.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace EndGameTests {

using namespace MainScreenTests;
using Models::SkerrinItemStatus;
using Sk::Scenes::Main::SkerrinHomeSimpleScreenPresenter;
using Sk::Scenes::Main::SkerrinLoseOp2Presenter;
using Sk::Scenes::Main::SkerrinLoseScreenPresenter;
using Sk::Scenes::Main::SkerrinLoseScreenView;
using Sk::Scenes::Main::SkerrinWinOp2ScreenPresenter;
using Sk::Scenes::Main::SkerrinWinScreenModel;
using Sk::Scenes::Main::SkerrinWinScreenPresenter;
using Sk::Scenes::Main::SkerrinWinScreenView;

constexpr const char* Item = "gun_neon";
constexpr int UnlockFrames = 30;  // 0.5 s

// The hooks below are protected overrides on presenters that the screen manager creates, so they
// report through this shared list. It lives as long as the process, not the test, which is why
// SetUp empties it.
std::vector<std::string>& Watched() {
    static std::vector<std::string> watched;
    return watched;
}

// Win and lose views without any optional widget (the win view's required
// ads button and counter kept).
class PlainWinScreen : public SkerrinWinScreenPresenter {
    using SkerrinWinScreenPresenter::SkerrinWinScreenPresenter;
};
// The behaviour is the base's own. A separate type is needed because the screen info attribute
// hangs on the class, and that is what pairs this presenter with the bare view registered in
// SetUp.
class BareLoseScreen : public SkerrinLoseScreenPresenter {
    using SkerrinLoseScreenPresenter::SkerrinLoseScreenPresenter;
};
// Runs on the template's own view key, so only the hook differs from the base screen. The entry it
// writes shows that the base reached AfterWatchAd after the continue button was tapped.
class ContinueAfterLoss : public SkerrinLoseOp2Presenter {
    using SkerrinLoseOp2Presenter::SkerrinLoseOp2Presenter;

protected:
    void AfterWatchAd() override { Watched().push_back("continue"); }
};
class DoubleAfterWin : public SkerrinWinOp2ScreenPresenter {
    using SkerrinWinOp2ScreenPresenter::SkerrinWinOp2ScreenPresenter;

protected:
    void AfterWatchAdsX2Reward() override { Watched().push_back("x2"); }
};

class SkerrinEndGameScreensTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        // The last test compares the whole list, so entries left by an earlier test would fail it.
        Watched().clear();
        // Each clip is 4410 samples at 44100 Hz, a tenth of a second. The name is copied into a
        // string held by the lambda, because the catalog keeps the factory after the loop variable
        // is gone.
        for (const char* clip : {"victory", "lose"})
            Assets::AssetCatalog::Add<Audio::AudioClip>(
                clip, [name = std::string(clip)] { return Audio::AudioClip::Create(name, 4410, 1, 44100); });
        auto& registry = Reflection::TypeRegistry::Default();
        // The registry outlives a single test while SetUp runs before each one, so registration
        // happens once. PlainWinScreen stands for all four classes: a new test screen belongs
        // inside this block, or it would be registered again for every test.
        if (registry.Find<PlainWinScreen>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "EndGameTests");
            module.Class<PlainWinScreen>("PlainWinScreen", "EndGameTests")
                .Base<SkerrinWinScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute("PlainWinScreenView"));
            module.Class<BareLoseScreen>("BareLoseScreen", "EndGameTests")
                .Base<SkerrinLoseScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute("BareLoseScreenView"));
            module.Class<ContinueAfterLoss>("ContinueAfterLoss", "EndGameTests")
                .Base<SkerrinLoseOp2Presenter>()
                .Attribute(UIModule::ScreenInfoAttribute("SkerrinLoseOP2Screen"));
            module.Class<DoubleAfterWin>("DoubleAfterWin", "EndGameTests")
                .Base<SkerrinWinOp2ScreenPresenter>()
                .Attribute(UIModule::ScreenInfoAttribute("SkerrinWinOP2Screen"));
        }
        // Prefabs are added on every SetUp, outside the guard above. The key has to equal the name
        // in the presenter's ScreenInfoAttribute, since that string is the link between the two.
        Assets::AssetCatalog::AddPrefab("PlainWinScreenView", [](GameObject& root) {
            auto* view = root.AddComponent<SkerrinWinScreenView>();
            SkerrinWinScreenView::BuildLayout(root, *view);
            // The flags are cleared after BuildLayout has filled the view, so the ads button and
            // the counter are still there while the optional parts are turned off.
            view->useItemUnlockProgressText = view->useItemUnlockProgressImage = false;
            view->useItemUnlockProgressSlider = view->useLightGlow = view->useStarRate = false;
        });
        // Only the root and the view component are made. No layout is built, so the presenter
        // meets a view whose widgets were never assigned.
        Assets::AssetCatalog::AddPrefab("BareLoseScreenView", [](GameObject& root) {
            Sk::Scenes::ViewKit::PrepareRoot(root);
            root.AddComponent<SkerrinLoseScreenView>();
        });
    }

    // Steps the engine until the whole opening is done, so some or all of the progress may already
    // have played when the presenter is returned. A test that needs the middle of the progress has
    // to hold the open task itself, as the first test does. The last and next values are
    // fractions, 1 being a complete item.
    template <class T = SkerrinWinScreenPresenter>
    T* OpenWin(float last, float next, int stars = 2) {
        auto open = screens->OpenScreen<T, SkerrinWinScreenModel>(
            std::make_shared<SkerrinWinScreenModel>(Item, last, next, stars));
        Run(open);
        return open.Result();
    }
    // Looks the item up again on each call, so a check after further frames sees the present
    // status.
    SkerrinItemStatus Status() { return Inventory().GetItemData(Item)->CurrentStatus; }
};

TEST_F(SkerrinEndGameScreensTest, AWinThatCompletesTheItemUnlocksItWhenTheProgressEnds) {
    ASSERT_EQ(Status(), SkerrinItemStatus::Unlocked);
    // The progress starts with the binding; the opening then waits for the stars.
    auto open = screens->OpenScreen<SkerrinWinScreenPresenter, SkerrinWinScreenModel>(
        std::make_shared<SkerrinWinScreenModel>(Item, 0.5f, 1.0f, 3));
    // The victory sound serves as the sign that the screen has been bound. The limit of 60 frames
    // keeps a sound that never starts from hanging the test; the count below then fails instead.
    for (int i = 0; i < 60 && SoundsStarted("victory") == 0; ++i) engine.Step();
    // 15 of the 30 frames: the progress from 0.5 to 1 is under way, so the fill must be above 0.5
    // and the slider still below 1.
    engine.Step(UnlockFrames / 2);
    // The open task is still pending here, so its result cannot be read yet. The presenter is
    // fetched from the screen manager instead.
    auto* win = Run(screens->GetScreen<SkerrinWinScreenPresenter>()).Result();
    ASSERT_NE(win, nullptr);
    SkerrinWinScreenView* view = win->View;
    EXPECT_EQ(SoundsStarted("victory"), 1);
    EXPECT_NE(Status(), SkerrinItemStatus::Owned);
    EXPECT_GT(view->ImgItemUnlockProgress()->FillAmount(), 0.5f);
    EXPECT_LT(view->SliderItemUnlockProgress()->Value(), 1.0f);
    // Lets the opening finish, then gives the progress a full 30 frames more, so its end is passed
    // whatever part was already played.
    Run(open);
    engine.Step(UnlockFrames);
    EXPECT_EQ(Status(), SkerrinItemStatus::Owned);
    EXPECT_EQ(Text(view->TxtItemUnlockProgress()), "100%");
    EXPECT_FLOAT_EQ(view->ImgItemUnlockProgress()->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(view->SliderItemUnlockProgress()->Value(), 1.0f);
}

TEST_F(SkerrinEndGameScreensTest, TheItemsPictureArrivesOnItsOwnAndAMissingOneIsOnlyLogged) {
    // The sprite is registered under the item's id, the same string as Item, which is how the
    // screen finds the picture.
    Assets::SpriteAssets::AddShape("gun_neon", {Render::ShapeKind::Circle, Render::Color32{88, 166, 255, 255}}, 64, 64);
    auto* win = OpenWin(0.0f, 0.5f);
    // The picture's load is not part of the opening, so it needs frames of its own before the
    // sprite is read.
    Settle();
    const auto& picture = win->View->ImgItemUnlockProgress()->GetSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsShape());
    // Compares the sprite objects themselves: the filling image and the one behind it must share a
    // single picture.
    EXPECT_EQ(picture, win->View->ImgItemUnlockProgressBackground()->GetSprite());

    // An item whose picture is not in the catalog keeps the template's picture, and the screen goes on.
    Run(win->CloseViewAsync());
    // OpenWin always uses Item, so this opening is spelled out for another id, one with no shape
    // registered in this test.
    auto open = screens->OpenScreen<SkerrinWinScreenPresenter, SkerrinWinScreenModel>(
        std::make_shared<SkerrinWinScreenModel>("gun_candy", 0.0f, 0.5f, 1));
    Run(open);
    EXPECT_EQ(Inventory().GetItemData("gun_candy")->CurrentStatus, SkerrinItemStatus::InProgress);
    // Only the asset system's own report of the failed load; nothing unhandled.
    const auto errors = engine.Console().Messages(ConsoleLevel::Error);
    // An assertion rather than an expectation, because the next line indexes the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gun_candy"), std::string::npos);
}

TEST_F(SkerrinEndGameScreensTest, ProgressBelowOneMarksTheItemInProgressAtOnce) {
    auto* win = OpenWin(0.2f, 0.6f);
    EXPECT_EQ(Status(), SkerrinItemStatus::InProgress);
    // Twice the length of the progress, so its end has passed. Ending at 0.6 must leave the status
    // alone and show 60%.
    Settle(60);
    EXPECT_EQ(Status(), SkerrinItemStatus::InProgress);
    EXPECT_EQ(Text(win->View->TxtItemUnlockProgress()), "60%");
}

TEST_F(SkerrinEndGameScreensTest, WithoutAnyProgressWidgetTheEmptyProgressStillUnlocksTheItem) {
    // The progress still ends at 1, but there is nothing to animate, so two frames are enough
    // where the full view needs about 30.
    auto* win = OpenWin<PlainWinScreen>(0.9f, 1.0f);
    engine.Step(2);
    EXPECT_EQ(Status(), SkerrinItemStatus::Owned);
    EXPECT_FALSE(win->TweenSpin().IsActive());
    // The buttons, the ads wait and the counter are bound all the same.
    EXPECT_TRUE(win->View->BtnAds()->IsInteractable());
    EXPECT_TRUE(win->View->CurrencyView()->IsSubscribed());
}

TEST_F(SkerrinEndGameScreensTest, TheUnlockIsNotLostWhenTheViewGoesMidWay) {
    auto* win = OpenWin(0.5f, 1.0f);
    engine.Step(5);
    win->DestroyView();
    Settle();
    // The status comes from the inventory, so it can still be read with the view destroyed.
    EXPECT_EQ(Status(), SkerrinItemStatus::Owned);
}

TEST_F(SkerrinEndGameScreensTest, TheGlowSpinsOncePerOpeningAndStopsOnClose) {
    auto* win = OpenWin(0.0f, 0.3f);
    // Taken while the screen is open, so the same transform can be compared before and after the
    // close.
    Transform* glow = win->View->ImgLightGlow()->GetTransform();
    Settle(240);  // the counter, the stars and the progress are done; the glow turns on
    EXPECT_TRUE(win->TweenSpin().IsActive());
    // The count covers all running tweens. It is read once the ones that end have ended, so a
    // second spin would show as one more.
    const int running = Tween::ActiveCount();

    // Bound again while open: still one spin.
    Run(win->OpenView(nullptr));
    // The same wait as before the first count: the tweens started by binding again must end too,
    // or the two counts could not be compared.
    Settle(240);
    EXPECT_EQ(Tween::ActiveCount(), running);

    Run(win->CloseViewAsync());
    EXPECT_FALSE(win->TweenSpin().IsActive());
    // Read after the close. If the spin were still running, 30 more frames would move the angle
    // away from this value.
    const float stopped = glow->LocalEulerAngles().Z;
    Settle(30);
    EXPECT_FLOAT_EQ(glow->LocalEulerAngles().Z, stopped);
}

TEST_F(SkerrinEndGameScreensTest, StarsRevealTheModelsRateAndButtonsLeadHome) {
    auto* win = OpenWin(0.0f, 0.3f, 2);
    Settle(120);
    auto& stars = *win->View->StarRateView();
    // The lists count from 0, so a rate of 2 lights indexes 0 and 1, while index 2 keeps its unlit
    // picture.
    EXPECT_TRUE(stars.StarOnList[0]->ActiveSelf());
    EXPECT_TRUE(stars.StarOnList[1]->ActiveSelf());
    EXPECT_FALSE(stars.StarOnList[2]->ActiveSelf());
    EXPECT_TRUE(stars.StarOffList[2]->ActiveSelf());
    Screenshot("win_screen");

    Tap(win->View->BtnNext());
    Settle();
    EXPECT_EQ(clicks.back(), (TrackedClick{"1.MainScene/SkerrinWinScreenView", "BtnNext"}));
    // The cast gives null for any other screen type, so this checks which screen is on top and not
    // just that one is open.
    EXPECT_NE(dynamic_cast<SkerrinHomeSimpleScreenPresenter*>(screens->CurrentActiveScreen().Value()), nullptr);
}

TEST_F(SkerrinEndGameScreensTest, ALoseViewWithoutWidgetsOpensAndClosesAndPlaysTheLoseSound) {
    auto* lose = Open<BareLoseScreen>();
    EXPECT_EQ(lose->ScreenStatus(), UIModule::ScreenStatus::Opened);
    EXPECT_EQ(SoundsStarted("lose"), 1);
    Run(lose->CloseViewAsync());
    // Absent widgets must be passed over quietly: an error logged during the opening or the close
    // fails the test.
    EXPECT_TRUE(engine.Console().Messages(ConsoleLevel::Error).empty());
}

TEST_F(SkerrinEndGameScreensTest, TheLoseScreensSkipWaitsForItsAdAndHomeOpensTheSimpleHome) {
    auto* lose = Open<SkerrinLoseScreenPresenter>();
    EXPECT_TRUE(lose->View->SkipButton->IsInteractable());
    Tap(lose->View->HomeButton.Get());
    Settle();
    EXPECT_EQ(clicks.back(), (TrackedClick{"1.MainScene/SkerrinLoseScreenView", "HomeButton"}));
    EXPECT_NE(dynamic_cast<SkerrinHomeSimpleScreenPresenter*>(screens->CurrentActiveScreen().Value()), nullptr);
}

TEST_F(SkerrinEndGameScreensTest, TheAlternateScreensRewardedButtonsRunTheirHooksOnceTheAdIsWatched) {
    auto* lose = Open<ContinueAfterLoss>();
    Tap(lose->View->btnContinue.Get());
    // The lose screen is closed before the win screen opens, so the taps that follow meet only the
    // win screen.
    Run(lose->CloseViewAsync());
    auto* win = Open<DoubleAfterWin>();
    EXPECT_TRUE(win->View->currencyView->IsSubscribed());
    Tap(win->View->btnX2Reward.Get());
    // The next button has no recording hook, so this tap must add nothing to the list compared
    // below.
    Tap(win->View->btnNext.Get());
    EXPECT_EQ(Watched(), (std::vector<std::string>{"continue", "x2"}));
    Run(win->CloseViewAsync());
    // The counter was subscribed while the screen was open, checked above, so false here shows
    // that closing released it.
    EXPECT_FALSE(win->View->currencyView->IsSubscribed());
}

}  // namespace EndGameTests
