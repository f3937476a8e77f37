/*
 * Builds the item-unlock popup's template: the coin counter and home button sit on the root, the
 * item and its two choices on the panel. The presenter later fills the references stored here.
 */
#include "template/Scenes/Popups/SkerrinItemUnlockPopupView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

void SkerrinItemUnlockPopupView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinItemUnlockPopupView>();
    ViewKit::Veil(root.GetTransform());
    view->currencyView = ViewKit::CoinCounter(root.GetTransform(), {320, 860});
    view->btnHome = ViewKit::CircleButton("btnHome", root.GetTransform(), "\u2302", ViewKit::SkyStyle(), 130,
                                          {-420, 860});

    Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {880, 1100}, {0, -20})->GetTransform();
    ViewKit::Title("Title", panel, "New item!", {0, 440});
    // A warm glow behind the item, as a cell lights up on the board.
    Engine::UI::Image* glow = Engine::UI::DefaultControls::CreateImage("Glow", panel);
    // Glow and item share the centre {0, 110}; at 520 against 380 the glow reaches 70 units past
    // the item's box on each side. It is created first so that it lies behind.
    glow->SetSprite(ViewKit::CircleSprite(520, SkerrinLook::Rgb(255, 214, 90, 70)));
    glow->SetRaycastTarget(false);
    ViewKit::Place(glow->GetRectTransform(), {520, 520}, {0, 110});
    view->imgItem = Engine::UI::DefaultControls::CreateImage("imgItem", panel);
    // Pictures that are not square keep their proportions inside the 380 by 380 box.
    view->imgItem->SetPreserveAspect(true);
    // Like the glow, the picture is only decoration and must not catch clicks.
    view->imgItem->SetRaycastTarget(false);
    ViewKit::Place(view->imgItem->GetRectTransform(), {380, 380}, {0, 110});

    // Has to be a SkerrinAdsButton, as the presenter sets its adServices and binds an ad placement
    // to it.
    view->btnGet = ViewKit::RoundButtonOf<SkerrinAdsButton>("btnGet", panel, "\u25B6 Get it", ViewKit::SunStyle(),
                                                            {520, 150}, {0, -270});
    view->btnSkip = ViewKit::RoundButton("btnSkip", panel, "No thanks", ViewKit::SlotStyle(), {400, 120},
                                         {0, -440});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
