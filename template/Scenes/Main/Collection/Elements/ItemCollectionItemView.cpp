/*
 * Assembles the cell's objects and stores the ones a binding needs in the view's references.
 * Creation order is drawing order: card, yellow rim, picture, locked veil, price row, Buy, owned
 * badge. The status looks are all built here without choosing one; the presenter's binding picks
 * the one to show. Decorations give up their raycasts so that taps fall through to the card's
 * Select button.
 */
#include "template/Scenes/Main/Collection/Elements/ItemCollectionItemView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

namespace Look = SkerrinLook;

Engine::GameObject* ItemCollectionItemView::BuildTemplate(Engine::Transform* parent) {
    const Engine::Vector2 size{Width, Height};
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("ItemCollectionItemView", parent);
    ViewKit::Place(root->GetComponent<Engine::RectTransform>(), size, {0, 0});
    auto* view = root->AddComponent<ItemCollectionItemView>();
    Engine::Transform* cell = root->GetTransform();

    // The card itself is the Select button; everything else lies above it.
    Engine::UI::Button* select = Engine::UI::DefaultControls::CreateButton("SelectButton", cell);
    // Offsets are measured from the card's centre, so the 300 x 400 card reaches from -200 to 200
    // vertically.
    ViewKit::Place(select->GetRectTransform(), size, {0, 0});
    select->GetComponent<Engine::UI::Image>()->SetSprite(
        ViewKit::RoundedSprite(size, 48.0f, Look::Slot, Look::PanelOutline, Look::SlotEdge));
    view->SelectButton = select;

    Engine::UI::Image* rim = Engine::UI::DefaultControls::CreateImage("UnlockedObj", cell);
    // The clear fill leaves only the outline, so the card stays visible inside the rim.
    rim->SetSprite(ViewKit::RoundedSprite(size, 48.0f, Engine::Color::Clear(), 10.0f, Look::Sun));
    ViewKit::Place(rim->GetRectTransform(), size, {0, 0});
    rim->SetRaycastTarget(false);
    view->UnlockedObj = rim->GetGameObject();

    Engine::UI::Image* picture = Engine::UI::DefaultControls::CreateImage("ItemImage", cell);
    // Spans -17 to 173 vertically, leaving the lower part of the card to the price row and Buy.
    ViewKit::Place(picture->GetRectTransform(), {190, 190}, {0, 78});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    view->ItemImage = picture;

    Engine::UI::Image* veil = Engine::UI::DefaultControls::CreateImage("LockedObj", cell);
    // Reaches 30 units past the picture at the sides and 20 above and below. Its bottom edge at
    // -37 stays above the coin, whose top is at -42.
    veil->SetSprite(ViewKit::RoundedSprite({250, 230}, 40.0f, Look::Rgb(8, 10, 24, 170)));
    ViewKit::Place(veil->GetRectTransform(), {250, 230}, {0, 78});
    veil->SetRaycastTarget(false);
    ViewKit::Label("Text", veil->GetTransform(), "LOCKED", Look::SmallSize, Look::Muted, {240, 60}, {0, 0}, true);
    view->LockedObj = veil->GetGameObject();

    Engine::UI::Image* coin = Engine::UI::DefaultControls::CreateImage("Coin", cell);
    coin->SetSprite(ViewKit::CircleSprite(40, Look::Sun, 5.0f, Look::SunEdge));
    ViewKit::Place(coin->GetRectTransform(), {40, 40}, {-85, -62});
    coin->SetRaycastTarget(false);
    // The coin ends at x = -65 and this box starts there (15 - 160 / 2), so the two must move
    // together. The "0" stands until a binding writes the price.
    view->PriceText = ViewKit::Label("PriceText", cell, "0", Look::BodySize, Look::Cream, {160, 60}, {15, -62}, true);

    Engine::UI::Button* buy = ViewKit::RoundButton("BuyItemButton", cell, "BUY", ViewKit::SunStyle(), {250, 84},
                                                   {0, -146});
    if (auto* label = ViewKit::LabelOf(*buy)) label->SetFontSize(Look::SmallSize);
    view->BuyItemButton = buy;

    // Drawn over Buy and taking its taps: an owned item is not bought again.
    Engine::UI::Image* owned = Engine::UI::DefaultControls::CreateImage("OwnedObj", cell);
    // Larger than Buy by 7 units on each side, so no edge of the button shows or can be tapped.
    // The radius 49 is half the height, which makes the ends round. Unlike the other looks it
    // keeps its raycast target on.
    owned->SetSprite(ViewKit::RoundedSprite({264, 98}, 49.0f, Look::Mint, Look::ButtonOutline, Look::MintEdge));
    ViewKit::Place(owned->GetRectTransform(), {264, 98}, {0, -146});
    ViewKit::Label("Text", owned->GetTransform(), "\u2714 OWNED", Look::SmallSize, Look::Cream, {240, 80}, {0, 0},
                   true);
    view->OwnedObj = owned->GetGameObject();
    return root;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements
