/*
 * Builds the suggestion popup's object tree: a veil, a panel, a framed stage for the item's
 * picture, the name line and two buttons. The picture and name start without content, since the
 * presenter fills them when it binds a model.
 */
#include "template/Scenes/Popups/SkerrinSuggestPopupView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

void SkerrinSuggestPopupView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinSuggestPopupView>();
    ViewKit::Veil(root.GetTransform());
    Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {880, 1040}, {0, 0})->GetTransform();
    ViewKit::Title("Title", panel, "Try something new!", {0, 420});
    Engine::UI::Image* stage = Engine::UI::DefaultControls::CreateImage("Stage", panel);
    stage->SetSprite(ViewKit::RoundedSprite({460, 460}, 90, SkerrinLook::Night, 6, SkerrinLook::SlotEdge));
    stage->SetRaycastTarget(false);
    ViewKit::Place(stage->GetRectTransform(), {460, 460}, {0, 110});
    // The icon is a child of the stage, so it moves with the frame; 380 inside 460 leaves a margin
    // of 40 on each side. Its aspect is preserved, so a picture that is not square is not
    // stretched.
    view->imageItemIcon = Engine::UI::DefaultControls::CreateImage("imageItemIcon", stage->GetTransform());
    view->imageItemIcon->SetPreserveAspect(true);
    view->imageItemIcon->SetRaycastTarget(false);
    ViewKit::Place(view->imageItemIcon->GetRectTransform(), {380, 380}, {0, 0});
    view->textItemName = ViewKit::Label("textItemName", panel, "", SkerrinLook::BodySize, SkerrinLook::Sun,
                                        {780, 90}, {0, -190}, true);
    view->buttonClaim = ViewKit::RoundButton("buttonClaim", panel, "\u25B6 Claim", ViewKit::SunStyle(), {520, 150},
                                             {0, -360});
    // The panel is 880 by 1040, so its corner lies at 440, 520 from the centre; this offset puts
    // the button's centre 60 in from both edges.
    view->buttonClose = ViewKit::CircleButton("buttonClose", panel, "\u2715", ViewKit::CoralStyle(), 110,
                                              {380, 460});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
