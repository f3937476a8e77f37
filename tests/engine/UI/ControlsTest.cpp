/*
 * Exercises buttons, toggles and sliders by calling their pointer handlers directly, so no event
 * system has to route the input. Listeners append to local vectors or counters, and the tests
 * compare those records to see which changes notify and in what order. Tint, check mark and fill
 * are read straight after a call, while drawn pixels and a state inherited from a group need an
 * engine step first.
 */
#include <gtest/gtest.h>

#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/Slider.hpp"
#include "engine/UI/Toggle.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace ControlsTest {
namespace {

using namespace UITest;

class ControlsTest : public UIFixture {};

// Another click handler on a button's object.
class ClickCounter : public Component, public Input::IPointerClickHandler {
public:
    // Counts every call without looking at the button or at interactability, so it shows whether
    // the event arrived at all.
    int Clicks = 0;
    void OnPointerClick(Input::PointerEventData&) override { ++Clicks; }
};

TEST_F(ControlsTest, ButtonListenersAreAddedAndRemovedByTokenAndHonourInteractable) {
    Canvas* canvas = PixelCanvas();
    Button* button = DefaultControls::CreateButton("Button", canvas->GetTransform());
    std::vector<std::string> calls;
    // The token is kept because it is the handle for removing this one listener later; the second
    // listener's token is not needed.
    const auto first = button->OnClick().AddListener([&] { calls.push_back("first"); });
    button->OnClick().AddListener([&] { calls.push_back("second"); });
    button->Click();
    auto data = Pointer(0, 0);
    // Click() and a pointer click each run both listeners in the order they were added, which
    // gives the four entries.
    button->OnPointerClick(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second"}));

    calls.clear();
    EXPECT_TRUE(button->OnClick().RemoveListener(first));
    // A token works once: removing the same listener again reports false and leaves the other
    // listener in place.
    EXPECT_FALSE(button->OnClick().RemoveListener(first));
    data.Button = Input::PointerButton::Right;
    button->OnPointerClick(data);  // only the left button clicks
    // The right-button event adds nothing, so the single "second" comes from this direct call.
    button->Click();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // Not interactable, by its own flag or through a group: no listener runs.
    calls.clear();
    button->SetInteractable(false);
    button->Click();
    button->SetInteractable(true);
    // The group sits on the canvas object, an ancestor of the button, so this covers inherited
    // state. The button's own flag is back to true by now, leaving the group as the sole reason
    // for the block.
    auto* group = canvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    button->Click();
    EXPECT_TRUE(calls.empty());
    // Interactability is restored first, so that the silent Click() below can be put down to the
    // empty listener list and not to a blocked button.
    group->SetInteractable(true);

    button->OnClick().RemoveAllListeners();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
    button->Click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, ANonInteractableButtonLeavesOtherClickHandlersTheirClick) {
    Canvas* canvas = PixelCanvas();
    Button* button = DefaultControls::CreateButton("Button", canvas->GetTransform());
    auto* counter = button->GetGameObject()->AddComponent<ClickCounter>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    // What the event system does: every click handler on the object gets the event.
    auto data = Pointer(0, 0);
    // Looking components up by interface finds both the button and the counter. The button ignores
    // the event by itself, without keeping it from the other handler.
    for (auto* handler : button->GetGameObject()->GetComponents<Input::IPointerClickHandler>())
        handler->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->Clicks, 1);
}

TEST_F(ControlsTest, ButtonTintFollowsPointerAndInteractable) {
    Canvas* canvas = PixelCanvas();
    Button* button = DefaultControls::CreateButton("Button", canvas->GetTransform());
    // The button starts at the screen's lower-left corner, so the pixel read at (5, 5) lies on its
    // image.
    Place(button->GetGameObject(), 0, 0, 200, 100);
    Graphic* image = button->TargetGraphic();
    ASSERT_EQ(image, button->GetComponent<Image>());
    // A copy of the colour set, so the expected tints come from the button's own settings instead
    // of literals.
    const ColorBlock colors = button->Colors();
    auto data = Pointer(10, 10);
    button->OnPointerEnter(data);
    EXPECT_EQ(image->Tint(), colors.HighlightedColor);
    button->OnPointerDown(data);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), colors.PressedColor);
    // The tint property changes at once, but the pixel can be read only after a frame has been
    // drawn. 255 x 0.78 is about 199, with a tolerance of 2 for rounding.
    engine.Step();
    // Pressed tint drawn: white times 0.78.
    EXPECT_TRUE(RenderTest::Near(PixelAt(5, 5), Color32(199, 199, 199), 2))
        << RenderTest::Describe(PixelAt(5, 5));
    button->OnPointerUp(data);
    button->OnPointerExit(data);
    EXPECT_EQ(image->Tint(), colors.NormalColor);

    button->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    engine.Step();  // the state is checked after late update
    EXPECT_EQ(image->Tint(), colors.DisabledColor);
    // A press on a disabled button must not move it to Pressed.
    button->OnPointerDown(data);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndReportsTheNewValue) {
    Canvas* canvas = PixelCanvas();
    GameObject* go = DefaultControls::CreateUIObject("Toggle", canvas->GetTransform());
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    Image* mark = DefaultControls::CreateImage("Check", go->GetTransform());
    // Assigning the mark syncs it with the toggle, which is off, so its alpha drops to 0 before
    // any click.
    toggle->SetCheckMark(mark);
    EXPECT_EQ(mark->Tint().A, 0.0f);
    std::vector<bool> values;
    toggle->OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
    auto data = Pointer(0, 0);
    toggle->OnPointerClick(data);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(mark->Tint().A, 1.0f);
    toggle->SetIsOn(true);  // unchanged: no call
    // Turns the toggle off silently. The click after it would flip it back on and add a second
    // entry if the disabled toggle reacted.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    toggle->OnPointerClick(data);
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ControlsTest, SliderClampsItsValueDrivesTheFillAndFollowsThePointer) {
    Canvas* canvas = PixelCanvas();
    GameObject* go = DefaultControls::CreateUIObject("Slider", canvas->GetTransform());
    Place(go, 0, 0, 200, 20);
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = DefaultControls::CreateUIObject("Fill", go->GetTransform());
    // With a zero size delta the fill's size is exactly the span between its anchors, so 0.25 of a
    // 200 wide slider is 50.
    fill->GetComponent<RectTransform>()->SetSizeDelta(Vector2::Zero());
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    std::vector<float> values;
    // Added after the range is set, so whatever the range setters do to the value stays out of the
    // record.
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    // (12.5 - 10) / (20 - 10) = 0.25.
    slider->SetValue(12.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->AnchorMax().X, 0.25f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->Size().X, 50.0f);
    // Clamped to the maximum, and listeners receive the clamped 20, not 99.
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    slider->SetValueWithoutNotify(15);
    slider->SetWholeNumbers(true);  // 15 stays 15

    // Pressing at three quarters of the area sets the value there; dragging follows.
    auto data = Pointer(150, 10);
    // 150 / 200 = 0.75 of the way from 10 to 20 is 17.5, which whole numbers turn into 18.
    slider->OnPointerDown(data);
    EXPECT_FLOAT_EQ(slider->Value(), 18);  // 17.5 rounded
    data.Position = {20, 10};
    // 20 / 200 = 0.1, so the value becomes 10 + 1 = 11.
    slider->OnDrag(data);
    EXPECT_FLOAT_EQ(slider->Value(), 11);
    // The silent 15 and the switch to whole numbers left no entry; the two pointer values came
    // through as rounded.
    EXPECT_EQ(values, (std::vector<float>{12.5f, 20.0f, 18.0f, 11.0f}));

    // The fill image of a filled type is filled instead of stretched.
    Image* image = fill->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    // Moves the value from 11 to 15, which is half of the range, so the fill amount becomes 0.5.
    slider->SetValue(15);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
}

TEST_F(ControlsTest, ClonesKeepReferencesInsideAndDropListeners) {
    GameObject* templ = GameObject::CreateTemplate("ButtonTemplate");
    templ->AddComponent<RectTransform>();
    templ->AddComponent<Image>();
    auto* button = templ->AddComponent<Button>();
    // A reference to a component on the template's own object; the clone must point at its own
    // image instead, or tinting the copy would recolour the template.
    button->SetTargetGraphic(templ->GetComponent<Image>());
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Canvas* canvas = PixelCanvas();
    GameObject* copy = Object::Instantiate(templ, canvas->GetTransform());
    auto* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->TargetGraphic(), copy->GetComponent<Image>());
    EXPECT_EQ(copied->OnClick().ListenerCount(), 0);
    copied->Click();
    EXPECT_EQ(clicks, 0);
    // The template was made without a parent, so the test destroys it itself, while the counter
    // its listener refers to is still alive.
    Object::DestroyImmediate(templ);
}

}  // namespace
}  // namespace ControlsTest
