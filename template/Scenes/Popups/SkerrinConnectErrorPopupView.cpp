/*
 * Builds the connection-error popup in code and stores references to the parts that change while
 * it is open. The message starts empty and both pictures start in the same place, so the popup is
 * not presentable until its presenter has chosen a state.
 */
#include "template/Scenes/Popups/SkerrinConnectErrorPopupView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

namespace {

// A round badge with a glyph: the picture above the message.
Engine::UI::Image* Badge(const char* name, Engine::Transform* parent, const char* glyph, Engine::Color fill,
                         Engine::Color edge) {
    Engine::UI::Image* badge = Engine::UI::DefaultControls::CreateImage(name, parent);
    badge->SetSprite(ViewKit::CircleSprite(220.0f, fill, 10.0f, edge));
    ViewKit::Place(badge->GetRectTransform(), {220, 220}, {0, 250});
    // The glyph is a child of the badge, so switching the badge's object on or off takes the glyph
    // along.
    ViewKit::Label("Glyph", badge->GetTransform(), glyph, 130, SkerrinLook::Cream, {220, 220}, {0, 0}, true);
    return badge;
}

}  // namespace

void SkerrinConnectErrorPopupView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinConnectErrorPopupView>();
    ViewKit::Veil(root.GetTransform());
    Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {880, 980}, {0, 0})->GetTransform();
    ViewKit::Title("Title", panel, "No connection", {0, 410});
    // Both badges share one position and neither is switched off here; the presenter's UpdateImage
    // leaves one of them active.
    view->ConnectErrorImage = Badge("ConnectErrorImage", panel, "!", SkerrinLook::Coral, SkerrinLook::CoralEdge);
    view->ConnectingImage = Badge("ConnectingImage", panel, "...", SkerrinLook::Sky, SkerrinLook::SkyEdge);
    view->Message = ViewKit::Label("Message", panel, "", SkerrinLook::BodySize, SkerrinLook::Cream, {760, 260},
                                   {0, -40});
    view->Reconnect =
        ViewKit::RoundButton("Reconnect", panel, "Reconnect", ViewKit::SunStyle(), {520, 150}, {0, -340});
    // Reconnect must be assigned first, as the label is looked up inside that button.
    view->ButtonText = ViewKit::LabelOf(*view->Reconnect);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
