#pragma once
// Building the template's view templates by code in the board's look
// (SkerrinLook): the popup veil, rounded panels with a drop shadow, titles and
// texts, rounded buttons with a readable label, and round on/off toggles.
// Every piece is centred on its parent's middle at the given position (canvas
// units, y up) unless it says otherwise.
//
//     UIModule::BaseView* view = ...;
//     ViewKit::PrepareRoot(root);
//     ViewKit::Veil(root.GetTransform());
//     Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {900, 1100}, {0, 0});
//     ViewKit::Title("Title", panel, "Settings", {0, 440});
//     Engine::UI::Button* ok = ViewKit::RoundButton("BtnOk", panel, "OK", ViewKit::SunStyle(), {420, 150}, {0, -420});
#include <memory>
#include <string>

#include "engine/Math/Color.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Common/SkerrinLook.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinOnOffButton.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::ViewKit {

// A button's fill, edge and label colours.
struct ButtonStyle {
    Engine::Color Fill;
    Engine::Color Edge;
    Engine::Color LabelColor;
};
ButtonStyle SunStyle();    // the main action: yellow, dark label
ButtonStyle CoralStyle();  // leave or decline: red, white label
ButtonStyle SkyStyle();    // a neutral action: blue, white label
ButtonStyle MintStyle();   // confirm: green, white label
ButtonStyle SlotStyle();   // a quiet action: navy, cream label

// A rounded rectangle the size it is drawn, so its corners keep their radius.
std::shared_ptr<Engine::Render::Sprite> RoundedSprite(Engine::Vector2 size, float radius, Engine::Color fill,
                                                      float outlineWidth = 0.0f,
                                                      Engine::Color outline = Engine::Color::Black());
std::shared_ptr<Engine::Render::Sprite> CircleSprite(float diameter, Engine::Color fill, float outlineWidth = 0.0f,
                                                     Engine::Color outline = Engine::Color::Black());

// Centres rect on its parent's middle with the size and position.
Engine::RectTransform* Place(Engine::RectTransform* rect, Engine::Vector2 size, Engine::Vector2 position);

// The root of a view template: stretched over the screen, with a popup's
// short fade in and out (the view's transition).
void PrepareRoot(Engine::GameObject& root);
// A full-screen veil that dims the screen behind a popup and takes its taps.
Engine::UI::Image* Veil(Engine::Transform* parent);
// A full-screen backdrop in the board's night colour (screens, not popups).
Engine::UI::Image* Backdrop(Engine::Transform* parent);

// A rounded navy panel with a soft shadow below; returns the panel.
Engine::UI::Image* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 position, Engine::Color fill = SkerrinLook::Slot,
                         Engine::Color edge = SkerrinLook::SlotEdge);

Engine::UI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int fontSize,
                        Engine::Color color, Engine::Vector2 size, Engine::Vector2 position, bool bold = false);
// A list's area: a viewport that clips what it holds, with the content a
// list adapter scrolls inside it.
struct ListArea {
    Engine::RectTransform* Viewport = nullptr;
    Engine::RectTransform* Content = nullptr;
};
ListArea ClippedList(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                     Engine::Vector2 position);

// Puts a list adapter on a list's viewport, scrolling its content along one
// axis only; the caller sets the adapter's item parameters.
template <class TAdapter>
TAdapter* AttachList(Engine::RectTransform* viewport, Engine::RectTransform* content, bool vertical = true) {
    auto* list = viewport->GetGameObject()->AddComponent<TAdapter>();
    list->SetViewport(viewport);
    list->SetContent(content);
    list->SetHorizontal(!vertical);
    list->SetVertical(vertical);
    return list;
}

// A bold cream title.
Engine::UI::Text* Title(const std::string& name, Engine::Transform* parent, const std::string& text,
                        Engine::Vector2 position, float width = 840.0f);

// A rounded button with a bold label filling it (no label when empty).
Engine::UI::Button* RoundButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                                const ButtonStyle& style, Engine::Vector2 size, Engine::Vector2 position);
// The button's label, null when it has none.
Engine::UI::Text* LabelOf(const Engine::UI::Button& button);

// A round icon button (a close cross, a gear) with a glyph drawn as text.
Engine::UI::Button* CircleButton(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                                 const ButtonStyle& style, float diameter, Engine::Vector2 position);

// Styles a button object made by the caller (any button class): a rounded
// image in the style and a bold label filling it (no label when empty).
Engine::UI::Button* StyleRoundButton(Engine::UI::Button* button, const std::string& label, const ButtonStyle& style,
                                     Engine::Vector2 size, Engine::Vector2 position);
// A rounded button of a button class of the caller's, such as a button that
// waits for an ad.
template <class TButton>
TButton* RoundButtonOf(const std::string& name, Engine::Transform* parent, const std::string& label,
                       const ButtonStyle& style, Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = Engine::UI::DefaultControls::CreateUIObject(name, parent);
    object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<TButton>();
    StyleRoundButton(button, label, style, size, position);
    return button;
}

// The coin counter: a navy pill with the coin and the amount, following the
// currency "Coin" once its screen subscribes it.
SkerrinCurrencyView* CoinCounter(Engine::Transform* parent, Engine::Vector2 position);

// An on/off switch: a button whose on look (a green pill "ON") and off look
// (a navy pill "OFF") are the toggle's on and off objects.
SkerrinOnOffButton* OnOffSwitch(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                Engine::Vector2 position);

// A row of a settings list: a left-aligned label and a switch on the right.
SkerrinOnOffButton* SwitchRow(const std::string& name, Engine::Transform* parent, const std::string& label,
                              float width, Engine::Vector2 position);

}  // namespace Velmora::Skerrin::Skerrin::Scenes::ViewKit
