// The template's small widgets and screen hooks: on/off switches, the star
// reveal, the lucky bar's amounts and sweep, the settings button's dropdown
// and popup, screen-show hooks matched by class name, and the capture toggle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input/TestDriver.hpp"
#include "template/Scenes/Common/SkerrinLuckyBarView.hpp"
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"
#include "template/Scenes/Common/SkerrinStarRateView.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Scenes/Popups/SkerrinRateGameScreenPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupPresenter.hpp"
#include "template/Services/CreativeService.hpp"
#include "template/Services/SkerrinScreenShowServices.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace WidgetTests {

using namespace ScreenTests;
using Sk::Scenes::SkerrinLuckyBarView;
using Sk::Scenes::SkerrinOnOffButton;
using Sk::Scenes::SkerrinSettingButtonView;
using Sk::Scenes::SkerrinStarRateView;

// A bare canvas in a test world, for widgets that need neither the screen manager nor the
// project's services.
class WidgetTest : public ::testing::Test {
protected:
    GameObject* NewObject(const char* name) {
        return UI::DefaultControls::CreateUIObject(name, canvas->GetTransform());
    }

    TemplateTests::TemplateWorld world;
    // Created by a member initialiser, so it has to stay below `world`, which must exist before
    // any object is made.
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas("Canvas");
};

TEST_F(WidgetTest, AnOnOffSwitchShowsOneOfItsTwoLooks) {
    SkerrinOnOffButton* toggle = Sk::Scenes::ViewKit::OnOffSwitch("Switch", canvas->GetTransform(), {220, 100}, {0, 0});
    ASSERT_NE(toggle->Button(), nullptr);
    toggle->SetOnOff(false);
    EXPECT_FALSE(toggle->IsOn());
    // Both lists are checked after each call, since switching one on without switching the other
    // off would show two looks at once.
    EXPECT_FALSE(toggle->onObjects[0]->ActiveSelf());
    EXPECT_TRUE(toggle->offObjects[0]->ActiveSelf());
    toggle->SetOnOff(true);
    EXPECT_TRUE(toggle->onObjects[0]->ActiveSelf());
    EXPECT_FALSE(toggle->offObjects[0]->ActiveSelf());
}

class StarRateTest : public WidgetTest {
protected:
    // The two lists run in parallel: index i holds the lit and the unlit object of the same star,
    // so they must have equal length.
    StarRateTest() {
        stars = NewObject("Stars")->AddComponent<SkerrinStarRateView>();
        for (int i = 0; i < 3; ++i) {
            stars->StarOnList.push_back(NewObject("On"));
            stars->StarOffList.push_back(NewObject("Off"));
        }
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : stars->StarOnList) lit.push_back(star->ActiveSelf());
        return lit;
    }
    std::vector<bool> Unlit() const {
        std::vector<bool> unlit;
        for (const auto& star : stars->StarOffList) unlit.push_back(star->ActiveSelf());
        return unlit;
    }
    SkerrinStarRateView* stars = nullptr;
};

TEST_F(StarRateTest, StarsComeOneByOneLitBelowTheRate) {
    // The call resets every star to unlit before it first waits, so the state can be checked
    // without stepping a frame.
    auto reveal = stars->SetStarRate(2);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Unlit(), (std::vector<bool>{true, true, true}));
    // 0.3 seconds are 18 frames at 60 a second; the nineteenth makes sure that the first star's
    // step has run and is still well short of the second.
    world.Engine().Step(19);  // 0.3 s: the first star's step
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Unlit(), (std::vector<bool>{false, true, true}));
    // With a rate of 2, indices 0 and 1 are lit and index 2 keeps its unlit object.
    ASSERT_TRUE(world.PumpUntilCompleted(reveal));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Unlit(), (std::vector<bool>{false, false, true}));
    // The scaling of a lit star is checked separately from the reveal task, with frames to spare
    // for it to reach full size.
    world.Engine().Step(100);
    EXPECT_NEAR(stars->StarOnList[0]->GetTransform()->LocalScale().X, 1.0f, 1e-3f);
}

TEST_F(StarRateTest, RatesOutsideTheStarCount) {
    auto none = stars->SetStarRate(0);
    ASSERT_TRUE(world.PumpUntilCompleted(none));
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Unlit(), (std::vector<bool>{true, true, true}));
    // A rate above the three stars lights them all and must not run past the lists. The call also
    // starts on stars that already showed a result.
    auto all = stars->SetStarRate(7);
    ASSERT_TRUE(world.PumpUntilCompleted(all));
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Unlit(), (std::vector<bool>{false, false, false}));
}

TEST(LuckyBarAmounts, FollowThePointerWithTheEdgeCasesOfRangeAndInterval) {
    // The amount rises in a straight line from `min` at both ends of the range to `max` at its
    // middle, then goes to the nearest multiple of `interval`. For v = 0.25 on 0 to 1 the pointer
    // is halfway to the middle: 100 + 0.5 * 400 = 300. For v = 0.6 it is 0.1 off the middle out of
    // 0.5: 0.8 * 100 = 80.
    struct Case {
        float v;
        Vector2 range;
        float min, max, interval, expected;
    };
    const Case cases[] = {
        {0.5f, {0, 1}, 100, 500, 50, 500},     // the middle gives the most
        {0.0f, {0, 1}, 100, 500, 50, 100},     // both ends the least
        {1.0f, {0, 1}, 100, 500, 50, 100},
        {0.25f, {0, 1}, 100, 500, 50, 300},
        {0.5f, {0, 1}, 0, 10, 4, 8},           // 10 / 4 = 2.5 goes to the even 2
        {0.3f, {0.3f, 0.3f}, 100, 500, 50, 500},  // no width: only the middle
        {0.6f, {0, 1}, 0, 100, 0, 80},         // no interval: whole coins
        {0.6f, {0, 1}, 0, 100, -5, 80},
    };
    for (const Case& c : cases) {
        const float coin = SkerrinLuckyBarView::CoinAt(c.v, c.range, c.min, c.max, c.interval);
        // A range without width would divide zero by zero and give NaN. This check names that
        // failure directly, while the comparison below would only report a mismatch.
        EXPECT_FALSE(std::isnan(coin));
        EXPECT_FLOAT_EQ(coin, c.expected) << "v " << c.v << " interval " << c.interval;
    }
}

TEST_F(WidgetTest, TheLuckyBarSweepsUntilDisposedAndShowsTheAmount) {
    GameObject* object = NewObject("Lucky");
    auto* bar = object->AddComponent<SkerrinLuckyBarView>();
    auto* slider = NewObject("Pointer")->AddComponent<UI::Slider>();
    bar->pointer = slider;
    bar->txtCoin = UI::DefaultControls::CreateText("Coin", object->GetTransform());
    // One sweep takes a second, which is 60 frames, so 30 frames reach the middle and 60 the far
    // end.
    bar->duration = 1.0f;
    bar->BindData(100, 1500, 100, Tween::Ease::Linear);
    world.Engine().Step(30);  // the middle of the first sweep
    EXPECT_NEAR(slider->Value(), 0.5f, 0.03f);
    // Exact in spite of the pointer's tolerance, because the interval absorbs a frame's error: at
    // 0.483 the raw amount is about 1453, which still goes to 1500.
    EXPECT_FLOAT_EQ(bar->Coin(), 1500.0f);
    // The label adds a plus sign and groups the thousands, so it cannot be parsed back as a plain
    // integer.
    EXPECT_EQ(bar->txtCoin->GetText(), "+1,500");
    world.Engine().Step(30);
    // The pointer is now at the far end of its sweep, where the amount is back at the minimum.
    EXPECT_FLOAT_EQ(bar->Coin(), 100.0f);
    bar->Pause();
    // The value is taken after Pause, so the ten frames that follow would reveal even a small
    // movement.
    const float paused = slider->Value();
    world.Engine().Step(10);
    EXPECT_FLOAT_EQ(slider->Value(), paused);
    bar->Resume();
    world.Engine().Step(10);
    EXPECT_NE(slider->Value(), paused);
    // The sweep has no end of its own in this test; Dispose is what stops the tween.
    bar->Dispose();
    EXPECT_FALSE(bar->SliderTweener().IsActive());
}

// ---- the settings button, with the screen flow -----------------------------------------

class SettingButtonTest : public ScreenFixture {
protected:
    // Builds the widget by code in the order it needs: fields first, then activation, then Init
    // with the services resolved from the test project.
    SkerrinSettingButtonView* Build(bool dropdown) {
        GameObject* root = UI::DefaultControls::CreateUIObject("SettingButtonView", screens->CurrentRootScreen());
        // Filled in while inactive, as a template is: its Awake comes on activation.
        root->SetActive(false);
        auto* view = root->AddComponent<SkerrinSettingButtonView>();
        namespace Kit = Sk::Scenes::ViewKit;
        view->SettingButton = Kit::CircleButton("SettingButton", root->GetTransform(), "\u2699", Kit::SlotStyle(),
                                                140, {0, 0});
        view->IsDropdown = dropdown;
        view->BG = Kit::Panel("BG", root->GetTransform(), {180, 500}, {0, -300})->GetRectTransform();
        view->SoundButton = Kit::OnOffSwitch("Sound", root->GetTransform(), {160, 80}, {0, -150});
        view->MusicButton = Kit::OnOffSwitch("Music", root->GetTransform(), {160, 80}, {0, -250});
        view->VibrateButton = Kit::OnOffSwitch("Vibrate", root->GetTransform(), {160, 80}, {0, -350});
        // The dropdown animates the rects in this list. They belong to the same three switches as
        // the named fields, so a switch missing here would not fold with the others.
        for (SkerrinOnOffButton* item : {view->SoundButton.Get(), view->MusicButton.Get(), view->VibrateButton.Get()})
            view->ButtonList.push_back(item->GetGameObject()->GetComponent<RectTransform>());
        root->SetActive(true);
        // Init comes after the activation, so the view's Awake has already run when the services
        // arrive.
        view->Init(*screens, *project->Resolve<Sk::Models::Controllers::SkerrinSettingDataController>(),
                     *project->Resolve<Sk::Services::SkerrinSoundServices>());
        return view;
    }
    // Only the vertical scale is read, since this is the axis along which the dropdown folds.
    static float Scale(const Ref<RectTransform>& rect) { return rect->LocalScale().Y; }
};

TEST_F(SettingButtonTest, TheDropdownUnfoldsAndFoldsItsSwitches) {
    SkerrinSettingButtonView* button = Build(true);
    EXPECT_FALSE(button->IsDropped);
    // Background and switches start folded at scale zero, before any tap.
    EXPECT_FLOAT_EQ(Scale(button->BG), 0.0f);
    for (const auto& item : button->ButtonList) EXPECT_FLOAT_EQ(Scale(item), 0.0f);
    Tap(button->SettingButton.Get());
    Settle(40);
    EXPECT_TRUE(button->IsDropped);
    EXPECT_NEAR(Scale(button->BG), 1.0f, 1e-3f);
    for (const auto& item : button->ButtonList) EXPECT_NEAR(Scale(item), 1.0f, 1e-3f);

    // Tapped only once the menu is unfolded, because a switch at scale zero has no area to hit.
    // The stored sound value has to follow the switch.
    Tap(button->SoundButton.Get());
    EXPECT_FALSE(button->SoundButton->IsOn());
    EXPECT_FLOAT_EQ(TestProjectInstaller::Sound->SoundValue->Value(), 0.0f);

    Tap(button->SettingButton.Get());
    Settle(40);
    EXPECT_FALSE(button->IsDropped);
    EXPECT_NEAR(Scale(button->BG), 0.0f, 1e-3f);
    for (const auto& item : button->ButtonList) EXPECT_NEAR(Scale(item), 0.0f, 1e-3f);
}

TEST_F(SettingButtonTest, WithoutADropdownItOpensTheSettingsPopup) {
    SkerrinSettingButtonView* button = Build(false);
    Tap(button->SettingButton.Get());
    Settle();
    // Without the dropdown mode the same tap leaves the dropped flag alone and goes to the screen
    // manager instead.
    EXPECT_FALSE(button->IsDropped);
    ASSERT_NE(screens->CurrentActiveScreen().Value(), nullptr);
    // The cast checks which popup became the active screen, as the property itself only gives the
    // presenter interface.
    EXPECT_NE(dynamic_cast<Sk::Scenes::Popups::SkerrinSettingPopupPresenter*>(screens->CurrentActiveScreen().Value()),
              nullptr);
}

// ---- screen-show hooks -------------------------------------------------------------

std::vector<std::string>& HookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class RateShownHook : public Sk::Services::SkerrinBaseScreenShow {
public:
    using SkerrinBaseScreenShow::SkerrinBaseScreenShow;
    // Names the presenter class this hook waits for. It is compared with the class of the screen
    // being shown.
    Reflection::TypeId ScreenPresenter() const override {
        return typeid(Sk::Scenes::Popups::SkerrinRateGameScreenPresenter);
    }
    void OnProcessScreenShow() override { HookCalls().push_back("rate"); }
};

class SettingsShownHook : public Sk::Services::SkerrinBaseScreenShow {
public:
    using SkerrinBaseScreenShow::SkerrinBaseScreenShow;
    Reflection::TypeId ScreenPresenter() const override {
        return typeid(Sk::Scenes::Popups::SkerrinSettingPopupPresenter);
    }
    void OnProcessScreenShow() override { HookCalls().push_back("settings"); }
};

// A game's own rate popup.
class GameRatePopup : public Sk::Scenes::Popups::SkerrinRateGameScreenPresenter {
public:
    using SkerrinRateGameScreenPresenter::SkerrinRateGameScreenPresenter;
};

// Everything is prepared in the constructor, which runs before SetUp, so the registered types and
// the extra bindings are there when the project is built.
class ScreenShowHooksTest : public ScreenFixture {
protected:
    ScreenShowHooksTest() {
        HookCalls().clear();
        auto& registry = Reflection::TypeRegistry::Default();
        RegisterTestTypes();
        // One lookup stands for all three classes, since they are registered together and only
        // once per process.
        if (registry.Find<GameRatePopup>() == nullptr) {
            Reflection::ModuleBuilder module(registry, "WidgetTests");
            // The subclass reuses the view prefab of the popup it derives from, so the presenter
            // class is the only difference the hooks could notice.
            module.Class<GameRatePopup>("GameRatePopup", "WidgetTests")
                .Base<Sk::Scenes::Popups::SkerrinRateGameScreenPresenter>()
                .Attribute(UIModule::PopupInfoAttribute("SkerrinRateGameScreenView"));
            module.Class<RateShownHook>("RateShownHook", "WidgetTests").Base<Sk::Services::SkerrinBaseScreenShow>();
            module.Class<SettingsShownHook>("SettingsShownHook", "WidgetTests")
                .Base<Sk::Services::SkerrinBaseScreenShow>();
        }
        extraBindings = [](DI::DiContainer& container) {
            container.BindInterfacesAndSelfTo<RateShownHook>().AsCached().NonLazy();
            container.BindInterfacesAndSelfTo<SettingsShownHook>().AsCached().NonLazy();
            container.BindInterfacesAndSelfTo<Sk::Services::SkerrinScreenShowServices>().AsCached();
        };
    }
};

TEST_F(ScreenShowHooksTest, AHookRunsForItsScreenEveryTimeAndNotForASubclass) {
    auto* rate = Open<Sk::Scenes::Popups::SkerrinRateGameScreenPresenter>();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"rate"}));
    // Closing first makes the next Open a new showing of the same screen, which must run the hook
    // again.
    Run(rate->CloseViewAsync());
    ASSERT_NE(Open<Sk::Scenes::Popups::SkerrinRateGameScreenPresenter>(), nullptr);
    ASSERT_NE(Open<Sk::Scenes::Popups::SkerrinSettingPopupPresenter>(), nullptr);
    ASSERT_NE(Open<GameRatePopup>(), nullptr);
    // Four openings give three entries. GameRatePopup derives from the rate popup but adds no
    // "rate", so the match is on the exact class.
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"rate", "rate", "settings"}));
}

// ---- capture toggle -----------------------------------------------------------------------

class CreativeServiceTest : public ::testing::Test {
protected:
    // The callback counts the raised events, so a test can tell one toggle from an even number
    // that would cancel out.
    CreativeServiceTest() {
        service.OnTripleTap().Add([this] { ++raised; });
        ticker = GameObject::Create("Ticker");
    }
    // A click now, then frames until `seconds` have passed since it, ticking every frame.
    void ClickThenWait(double seconds) {
        Input::TestDriver::Tap({10, 10});
        // Rounded before the cast, because a product just below a whole number would otherwise
        // lose a frame: 0.3 * 60 has to give 18.
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            // The engine steps first, so the service's Tick sees the input of that frame.
            world.Engine().Step();
            service.Tick();
        }
    }

    TemplateTests::TemplateWorld world;
    GameObject* ticker = nullptr;
    Sk::Services::CreativeService service{nullptr};
    int raised = 0;
};

TEST_F(CreativeServiceTest, ThreeQuickClicksToggleOnceAndSlowOnesNever) {
    // At 0.3 seconds apart the third click comes 0.6 seconds after the first, too slow to count as
    // a triple tap.
    for (int i = 0; i < 3; ++i) ClickThenWait(0.3);
    EXPECT_TRUE(service.IsShowUI());
    EXPECT_EQ(raised, 0);

    ClickThenWait(0.5);  // a pause ends any burst
    EXPECT_EQ(raised, 0);
    // Now the third click comes 0.4 seconds after the first, so the interface is hidden and the
    // event is raised once.
    for (int i = 0; i < 3; ++i) ClickThenWait(0.2);
    EXPECT_FALSE(service.IsShowUI());
    EXPECT_EQ(raised, 1);
    for (int i = 0; i < 3; ++i) ClickThenWait(0.2);  // the same burst: six clicks toggle once
    EXPECT_FALSE(service.IsShowUI());
    EXPECT_EQ(raised, 1);
}

}  // namespace WidgetTests
