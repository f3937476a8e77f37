/*
 * Builds the pieces of the template's screens in code, with the palette and sizes of SkerrinLook.
 * Small helpers feed the larger ones: RoundedSprite and CircleSprite draw the shapes, Place
 * positions them, Label adds text, and CoinCounter, OnOffSwitch and SwitchRow combine all of
 * these. The builders create their objects under the given parent and return the component the
 * caller goes on with. No state is kept between calls, and binding clicks or subscribing the
 * counter is left to the caller.
 */
#include "template/Scenes/Common/SkerrinViewKit.hpp"

#include <algorithm>

#include "core/Scripts/UIModule/UIScreenTransition.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::ViewKit {

namespace Look = SkerrinLook;
using Engine::Color;
using Engine::Vector2;
using Engine::Render::Color32;

namespace {

Color32 ToColor32(Color color) { return Color32::FromFloats(color.R, color.G, color.B, color.A); }

}  // namespace

// The styles list fill, edge and label colour in that order. Sun alone has a dark label, as its
// fill is bright.
ButtonStyle SunStyle() { return {Look::Sun, Look::SunEdge, Look::Night}; }
ButtonStyle CoralStyle() { return {Look::Coral, Look::CoralEdge, Look::Cream}; }
ButtonStyle SkyStyle() { return {Look::Sky, Look::SkyEdge, Look::Cream}; }
ButtonStyle MintStyle() { return {Look::Mint, Look::MintEdge, Look::Cream}; }
ButtonStyle SlotStyle() { return {Look::SlotEdge, Look::Night, Look::Cream}; }

// Sizes below 1 are raised to 1, and the radius is held to half the shorter side: a 300 x 80 shape
// asked for radius 56 gets 40, which makes its ends half circles.
std::shared_ptr<Engine::Render::Sprite> RoundedSprite(Vector2 size, float radius, Color fill, float outlineWidth,
                                                      Color outline) {
    const float width = std::max(size.X, 1.0f);
    const float height = std::max(size.Y, 1.0f);
    Engine::Render::ShapeStyle style{Engine::Render::ShapeKind::RoundedRectangle, ToColor32(fill),
                                     std::min(radius, std::min(width, height) / 2.0f), outlineWidth,
                                     ToColor32(outline)};
    return Engine::Render::Sprite::CreateShape(style, width, height);
}

std::shared_ptr<Engine::Render::Sprite> CircleSprite(float diameter, Color fill, float outlineWidth, Color outline) {
    const float size = std::max(diameter, 1.0f);
    Engine::Render::ShapeStyle style{Engine::Render::ShapeKind::Circle, ToColor32(fill), 0.0f, outlineWidth,
                                     ToColor32(outline)};
    return Engine::Render::Sprite::CreateShape(style, size, size);
}

// Centres the rect on its parent: position is the offset from the parent's centre to the rect's
// own centre. Both anchors are the same point, so the size delta is the real size whatever the
// parent measures.
Engine::RectTransform* Place(Engine::RectTransform* rect, Vector2 size, Vector2 position) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Call it on a screen's root object; a missing RectTransform is added before it is stretched.
void PrepareRoot(Engine::GameObject& root) {
    Engine::UI::RectTransformUtility::Stretch(root.GetOrAddComponent<Engine::RectTransform>());
    Tarnwell::Scripts::UIModule::UIScreenTransition::AddTimedTransition(root, Look::PopupTransitionSeconds);
}

Engine::UI::Image* Veil(Engine::Transform* parent) {
    Engine::UI::Image* veil = Engine::UI::DefaultControls::CreateImage("Veil", parent, Look::Veil);
    Engine::UI::RectTransformUtility::Stretch(veil->GetRectTransform());
    return veil;
}

Engine::UI::Image* Backdrop(Engine::Transform* parent) {
    Engine::UI::Image* backdrop = Engine::UI::DefaultControls::CreateImage("Backdrop", parent, Look::Night);
    Engine::UI::RectTransformUtility::Stretch(backdrop->GetRectTransform());
    return backdrop;
}

// The shadow has the panel's size and sits 24 units lower (twice ShadowDrop). It is created first
// so that it lies under the panel. It is a sibling, not a child, so moving or hiding the returned
// panel does not take the shadow along.
Engine::UI::Image* Panel(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                         Color fill, Color edge) {
    Engine::UI::Image* shadow = Engine::UI::DefaultControls::CreateImage(name + "Shadow", parent);
    shadow->SetSprite(RoundedSprite(size, Look::PanelRadius, Look::Shadow));
    Place(shadow->GetRectTransform(), size, {position.X, position.Y - Look::ShadowDrop * 2.0f});
    shadow->SetRaycastTarget(false);

    Engine::UI::Image* panel = Engine::UI::DefaultControls::CreateImage(name, parent);
    panel->SetSprite(RoundedSprite(size, Look::PanelRadius, fill, Look::PanelOutline, edge));
    Place(panel->GetRectTransform(), size, position);
    return panel;
}

Engine::UI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int fontSize,
                        Color color, Vector2 size, Vector2 position, bool bold) {
    Engine::UI::Text* label = Engine::UI::DefaultControls::CreateText(name, parent, text, fontSize);
    label->SetColor(color);
    label->SetWrap(true);
    if (bold) label->SetFontStyle(Engine::Render::FontStyle::Bold);
    // A label must not catch taps meant for the button beneath it.
    label->SetRaycastTarget(false);
    Place(label->GetRectTransform(), size, position);
    return label;
}

// The box is 110 units high, enough for one line at size 72 but not for two, so the width has to
// fit the whole title.
Engine::UI::Text* Title(const std::string& name, Engine::Transform* parent, const std::string& text,
                        Vector2 position, float width) {
    return Label(name, parent, text, Look::TitleSize, Look::Cream, {width, 110.0f}, position, true);
}

// Restyles a button that already exists and needs an Image on the same object. With a non-empty
// label each call adds another text child, so use it once per button.
Engine::UI::Button* StyleRoundButton(Engine::UI::Button* button, const std::string& label, const ButtonStyle& style,
                                     Vector2 size, Vector2 position) {
    Place(button->GetRectTransform(), size, position);
    auto* image = button->GetComponent<Engine::UI::Image>();
    // White tint leaves the sprite's own colours unchanged.
    image->SetColor(Color::White());
    // The corner radius is 0.3 of the shorter side: 36 for a 400 x 120 button.
    image->SetSprite(RoundedSprite(size, std::min(size.X, size.Y) * 0.3f, style.Fill, Look::ButtonOutline,
                                   style.Edge));
    if (!label.empty()) {
        Engine::UI::Text* text = Label("Text", button->GetTransform(), label, Look::ButtonSize, style.LabelColor,
                                       {size.X - 24.0f, size.Y}, {0.0f, 0.0f}, true);
        // Ties the label to the button's rect in place of the fixed size given above.
        Engine::UI::RectTransformUtility::Stretch(text->GetRectTransform());
    }
    return button;
}

Engine::UI::Button* RoundButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                                const ButtonStyle& style, Vector2 size, Vector2 position) {
    return StyleRoundButton(Engine::UI::DefaultControls::CreateButton(name, parent), label, style, size, position);
}

// Content is a child of the viewport, so the mask clips it. Only the viewport is placed here; the
// content's layout is left to the list that is attached to the pair.
ListArea ClippedList(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position) {
    Engine::GameObject* viewport = Engine::UI::DefaultControls::CreateUIObject(name, parent);
    viewport->AddComponent<Engine::UI::RectMask2D>();
    Engine::GameObject* content = Engine::UI::DefaultControls::CreateUIObject("Content", viewport->GetTransform());
    return {Place(viewport->GetComponent<Engine::RectTransform>(), size, position),
            content->GetComponent<Engine::RectTransform>()};
}

// The counter component sits on the pill itself. It still shows "0" and follows nothing until its
// screen calls Subscribe.
SkerrinCurrencyView* CoinCounter(Engine::Transform* parent, Vector2 position) {
    const Vector2 size{340.0f, 110.0f};
    Engine::UI::Image* pill = Engine::UI::DefaultControls::CreateImage("CurrencyView", parent);
    pill->SetSprite(RoundedSprite(size, size.Y / 2.0f, Look::Slot, Look::ButtonOutline, Look::SlotEdge));
    Place(pill->GetRectTransform(), size, position);
    auto* counter = pill->GetGameObject()->AddComponent<SkerrinCurrencyView>();
    counter->currencyId = "Coin";

    Engine::UI::Image* coin = Engine::UI::DefaultControls::CreateImage("CoinIcon", pill->GetTransform());
    coin->SetSprite(CircleSprite(84.0f, Look::Sun, 8.0f, Look::SunEdge));
    coin->SetRaycastTarget(false);
    // Puts the icon's centre at -170 + 58 = -112, so its left edge at -154 stays 16 units inside
    // the pill.
    Place(coin->GetRectTransform(), {84.0f, 84.0f}, {-size.X / 2.0f + 58.0f, 0.0f});
    // A child of the coin, so the mark scales with it when the icon pulses.
    Label("Mark", coin->GetTransform(), "$", 52, Look::SunEdge, {84.0f, 84.0f}, {0.0f, 0.0f}, true);
    counter->CurrencyIcon = coin->GetGameObject();

    // 210 units wide around x = 40, the text spans -65 to 145 and clears the icon, whose right
    // edge is at -70.
    Engine::UI::Text* value = Label("Value", pill->GetTransform(), "0", Look::BodySize, Look::Cream,
                                    {size.X - 130.0f, size.Y}, {40.0f, 0.0f}, true);
    counter->currencyValueText = value;
    return counter;
}

// Finds the text that StyleRoundButton or CircleButton put under the button; both add none when
// given an empty string.
Engine::UI::Text* LabelOf(const Engine::UI::Button& button) {
    return button.GetComponentInChildren<Engine::UI::Text>(true);
}

// The glyph is half the diameter high, cut to a whole number: 45 for a diameter of 90 or 91.
Engine::UI::Button* CircleButton(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                                 const ButtonStyle& style, float diameter, Vector2 position) {
    Engine::UI::Button* button = Engine::UI::DefaultControls::CreateButton(name, parent);
    Place(button->GetRectTransform(), {diameter, diameter}, position);
    auto* image = button->GetComponent<Engine::UI::Image>();
    image->SetColor(Color::White());
    image->SetSprite(CircleSprite(diameter, style.Fill, Look::ButtonOutline, style.Edge));
    if (!glyph.empty())
        Label("Glyph", button->GetTransform(), glyph, static_cast<int>(diameter * 0.5f), style.LabelColor,
              {diameter, diameter}, {0.0f, 0.0f}, true);
    return button;
}

// Lays two complete looks over one button and lets SkerrinOnOffButton show one at a time. The
// click is not bound here: the owner does that through the toggle's Button().
SkerrinOnOffButton* OnOffSwitch(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position) {
    Engine::UI::Button* button = Engine::UI::DefaultControls::CreateButton(name, parent);
    Place(button->GetRectTransform(), size, position);
    // The looks draw the switch; the button's own image only takes the taps.
    button->GetComponent<Engine::UI::Image>()->SetColor(Color::Clear());
    auto* toggle = button->GetGameObject()->AddComponent<SkerrinOnOffButton>();
    const float radius = size.Y / 2.0f;
    // Leaves 10 units between the knob and the pill's edge above and below.
    const float knob = size.Y - 20.0f;
    // Builds one look, a pill with its knob and text, and returns its root object for the toggle's
    // lists. Pill, knob and text all ignore raycasts, so taps reach the button.
    auto look = [&](const char* lookName, const char* text, Color fill, Color edge, Color textColor, float knobX,
                    float textX) {
        Engine::UI::Image* pill = Engine::UI::DefaultControls::CreateImage(lookName, button->GetTransform());
        pill->SetSprite(RoundedSprite(size, radius, fill, Look::ButtonOutline, edge));
        pill->SetRaycastTarget(false);
        Engine::UI::RectTransformUtility::Stretch(pill->GetRectTransform());
        Engine::UI::Image* dot = Engine::UI::DefaultControls::CreateImage("Knob", pill->GetTransform());
        dot->SetSprite(CircleSprite(knob, Look::Cream, 4.0f, edge));
        dot->SetRaycastTarget(false);
        Place(dot->GetRectTransform(), {knob, knob}, {knobX, 0.0f});
        Label("Text", pill->GetTransform(), text, Look::SmallSize, textColor, {size.X - knob - 20.0f, size.Y},
              {textX, 0.0f}, true);
        return pill->GetGameObject();
    };
    // Centres the knob in the pill's round end. For 220 x 100 the radius is 50, the knob 80 and
    // the offset 60, so the knob spans 20 to 100 when on. The text, 120 wide around -40, ends at
    // 20, just where the knob begins.
    const float knobOffset = size.X / 2.0f - radius;
    toggle->onObjects.push_back(look("On", "ON", Look::Mint, Look::MintEdge, Look::Cream, knobOffset, -knob / 2.0f));
    toggle->offObjects.push_back(
        look("Off", "OFF", Look::Night, Look::SlotEdge, Look::Muted, -knobOffset, knob / 2.0f));
    // Both looks have to be in the lists by now: this call hides the off look. The owner sets the
    // real state later.
    toggle->SetOnOff(true);
    return toggle;
}

// Splits the row into label and switch with 40 units between them. With width 800 at x = 0 the
// label spans -400 to 140 and the switch 180 to 400. The switch takes the plain name, the text the
// name with "Label" added.
SkerrinOnOffButton* SwitchRow(const std::string& name, Engine::Transform* parent, const std::string& label,
                              float width, Vector2 position) {
    const Vector2 switchSize{220.0f, 100.0f};
    Engine::UI::Text* text = Label(name + "Label", parent, label, Look::BodySize, Look::Cream,
                                   {width - switchSize.X - 40.0f, switchSize.Y},
                                   {position.X - (switchSize.X + 40.0f) / 2.0f, position.Y}, true);
    // Starts the text at the row's left edge, so labels of stacked rows line up.
    text->SetAlignment(Engine::Render::TextAnchor::MiddleLeft);
    return OnOffSwitch(name, parent, switchSize, {position.X + width / 2.0f - switchSize.X / 2.0f, position.Y});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::ViewKit
