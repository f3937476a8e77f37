// The coin counter: it follows every change of its currency with a count-up
// (colour, pulse, reset), ignores other currencies, survives rebinding,
// closing and destruction, and is where flying items land.
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace SkerrinCurrencyViewTest {
namespace {

using Velmora::Skerrin::Skerrin::Scenes::SkerrinCurrencyView;
using Velmora::Skerrin::Skerrin::Signals::UpdateCurrencySignal;

constexpr int CountUpFrames = 90;  // 1.5 s at 60 frames a second
// The text starts blue, unlike the gain and loss colours, so a test can tell a running count-up
// from one that has put the original colour back.
const Engine::Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
const Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

class CurrencyViewTest : public ::testing::Test {
protected:
    // The signal type is declared on the bus before a test subscribes. Text and icon are children
    // of the counter's own object, so destroying that object takes both with it.
    void SetUp() override {
        bus.DeclareSignal<UpdateCurrencySignal>();
        canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas");
        auto* object = Engine::UI::DefaultControls::CreateUIObject("Coins", canvas->GetTransform());
        view = object->AddComponent<SkerrinCurrencyView>();
        text = Engine::UI::DefaultControls::CreateText("Value", object->GetTransform());
        text->SetColor(Blue);
        icon = Engine::UI::DefaultControls::CreateUIObject("Icon", object->GetTransform());
        view->currencyValueText = text;
        view->CurrencyIcon = icon;
        view->currencyId = "Coin";
    }

    // `amount` is the difference and `finalValue` the balance after it, so the count-up starts at
    // `finalValue - amount`: Change(50, 150) runs from 100 to 150.
    void Change(int amount, int finalValue, std::string id = "Coin") {
        bus.Fire(UpdateCurrencySignal{std::move(id), amount, finalValue});
    }
    // Parses the label as a plain integer. std::stoi throws on text without a leading number and
    // would stop at a thousands separator, so this helper relies on ungrouped digits.
    int Shown() const { return std::stoi(text->GetText()); }
    float IconScale() const { return icon->GetTransform()->LocalScale().X; }

    // Declared before the bus, so it is built first and destroyed last. Several tests end while
    // the view is still subscribed, and the bus then goes before the world does.
    TemplateTests::TemplateWorld world;
    Engine::DI::SignalBus bus;
    Engine::UI::Canvas* canvas = nullptr;
    SkerrinCurrencyView* view = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::GameObject* icon = nullptr;
};

TEST_F(CurrencyViewTest, FollowsEveryChangeOfItsCurrencyWithACountUp) {
    // Binding writes the given balance at once, without a count-up and without touching the
    // colour.
    view->Subscribe(bus, 100);
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_EQ(text->GetColor(), Blue);

    Change(50, 150);
    EXPECT_EQ(text->GetColor(), Green);
    // Four pulse halves share 90 frames, so each takes 22.5. At frame 20 the icon is still
    // growing, which makes a scale above 1 certain.
    world.Engine().Step(20);  // inside the first of the four pulse halves
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 150);
    EXPECT_GT(IconScale(), 1.0f);
    world.Engine().Step(CountUpFrames - 20);
    EXPECT_EQ(text->GetText(), "150");
    EXPECT_EQ(text->GetColor(), Blue);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    EXPECT_FALSE(view->UpdateCurrencyTween().IsActive());

    // A loss counts down from 120 + 30 = 150. The bounds below include both ends because a single
    // frame may not yet move the rounded number.
    Change(-30, 120);
    EXPECT_EQ(text->GetColor(), Red);
    world.Engine().Step(1);
    EXPECT_LE(Shown(), 150);
    EXPECT_GE(Shown(), 120);
    world.Engine().Step(CountUpFrames);
    EXPECT_EQ(text->GetText(), "120");
    EXPECT_EQ(text->GetColor(), Blue);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

TEST_F(CurrencyViewTest, OtherCurrenciesAreIgnoredAndAZeroChangeIsAGain) {
    view->Subscribe(bus, 70);
    Change(5, 10, "Gem");
    Change(5, 75, "coin");  // ids match exactly
    world.Engine().Step(5);
    EXPECT_EQ(text->GetText(), "70");
    EXPECT_EQ(text->GetColor(), Blue);
    EXPECT_FALSE(view->UpdateCurrencyTween().IsActive());

    // The start value is 70 - 0 = 70, so the digits stand still, yet the gain colour is shown and
    // reset like that of a real change.
    Change(0, 70);
    EXPECT_EQ(text->GetColor(), Green);
    world.Engine().Step(10);
    EXPECT_EQ(text->GetText(), "70");
    world.Engine().Step(CountUpFrames);
    EXPECT_EQ(text->GetText(), "70");
    EXPECT_EQ(text->GetColor(), Blue);
}

TEST_F(CurrencyViewTest, ASecondChangeRestartsFromItsOwnStartValue) {
    view->Subscribe(bus, 100);
    Change(50, 150);
    world.Engine().Step(30);
    // The second change starts at 300 - 10 = 290, not at the number on screen, which is still
    // between 100 and 150. A write by the first count-up would therefore fall below 290 and stop
    // the loop at that frame.
    Change(10, 300);
    for (int frame = 0; frame < CountUpFrames; ++frame) {
        world.Engine().Step(1);
        ASSERT_GE(Shown(), 290) << "frame " << frame;  // the first count-up never writes again
    }
    EXPECT_EQ(text->GetText(), "300");
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);  // the earlier pulse does not leave the icon off size
    EXPECT_EQ(text->GetColor(), Blue);
}

TEST_F(CurrencyViewTest, CountsAcrossTheIntegerLimitsWithoutOverflow) {
    view->Subscribe(bus, 0);
    // The count runs down from five below the int maximum, 2147483647, to ten below it, so an
    // intermediate sum that leaves the int range would show up as a wrong final text.
    Change(-5, 2147483647 - 10);  // start value 2147483642
    world.Engine().Step(CountUpFrames);
    EXPECT_EQ(text->GetText(), "2147483637");
}

TEST_F(CurrencyViewTest, RebindingCountsOnceAndClosingStopsFollowing) {
    view->Subscribe(bus, 10);
    view->Subscribe(bus, 20);  // a second data binding without a close in between
    EXPECT_EQ(text->GetText(), "20");
    // One Unsubscribe has to undo both bindings. Had the second Subscribe left the first in place,
    // the change to 25 below would still reach the text.
    view->Unsubscribe(bus);
    EXPECT_FALSE(view->IsSubscribed());
    EXPECT_NO_THROW(view->Unsubscribe(bus));  // closed twice (hide, then close)
    Change(5, 25);
    world.Engine().Step(CountUpFrames);
    EXPECT_EQ(text->GetText(), "20");

    view->Subscribe(bus, 20);
    Change(5, 25);
    world.Engine().Step(CountUpFrames);
    EXPECT_EQ(text->GetText(), "25");
}

TEST_F(CurrencyViewTest, ADestroyedCounterIsLeftAloneBySignals) {
    view->Subscribe(bus, 10);
    Change(5, 15);
    world.Engine().Step(10);
    // The counter goes in the middle of a count-up. The step after it lets the destruction take
    // effect, and the later frames would expose a tween or a signal handler still using the view.
    Engine::Object::Destroy(view->GetGameObject());
    world.Engine().Step(1);
    EXPECT_NO_THROW(Change(5, 20));
    world.Engine().Step(CountUpFrames);
    EXPECT_TRUE(world.Console().Messages(Engine::ConsoleLevel::Error).empty());
}

TEST_F(CurrencyViewTest, WidgetsLeftUnsetAreSkipped) {
    // Both references are cleared before binding, so the initial write, the count-up and the pulse
    // each have to cope with a missing widget.
    view->currencyValueText = nullptr;
    view->CurrencyIcon = nullptr;
    view->Subscribe(bus, 10);
    Change(5, 15);
    world.Engine().Step(CountUpFrames);
    EXPECT_FALSE(view->UpdateCurrencyTween().IsActive());
    EXPECT_TRUE(world.Console().Messages(Engine::ConsoleLevel::Error).empty());
}

TEST_F(CurrencyViewTest, FlyingItemsLandOnTheSetTargetOrOnTheCounterItself) {
    // Reading the target while none is set returns the counter's own transform and also stores it
    // in the field. The next line depends on this call having come first.
    EXPECT_EQ(view->TargetFlyingAnimation(), view->GetTransform());
    EXPECT_EQ(view->targetFlyingAnimation.Get(), view->GetTransform());  // kept from now on

    auto* other = Engine::UI::DefaultControls::CreateUIObject("Target", canvas->GetTransform());
    // A target assigned later replaces the stored fallback, so the getter fills the field only
    // while it is empty.
    view->targetFlyingAnimation = other->GetTransform();
    EXPECT_EQ(view->TargetFlyingAnimation(), other->GetTransform());
}

}  // namespace
}  // namespace SkerrinCurrencyViewTest
