/*
 * Builds the start-pack screen's object tree in code and completes it when a view wakes.
 * BuildTemplate creates the panel, buttons and labels and stores references to them, along with
 * the empty list area and its row template. ViewAwakeEvent then turns that area into a working
 * reward list, which the presenter fills through the adapter field.
 */
#include "template/Scenes/Main/StartPack/SkerrinStaterPackScreenView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

namespace Look = SkerrinLook;

void SkerrinStaterPackScreenView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinStaterPackScreenView>();
    Engine::Transform* screen = root.GetTransform();
    ViewKit::Backdrop(screen);
    Engine::Transform* panel = ViewKit::Panel("Panel", screen, {960, 1560}, {0, 20})->GetTransform();
    ViewKit::Title("Title", panel, "STARTER PACK", {0, 680});
    view->btnClose = ViewKit::CircleButton("btnClose", panel, "\u2715", ViewKit::CoralStyle(), 110, {400, 700});

    Engine::UI::Image* gift = Engine::UI::DefaultControls::CreateImage("imgGift", panel);
    // This coral square stays visible when a pack has no image address; otherwise the presenter
    // replaces it with the loaded sprite.
    gift->SetSprite(ViewKit::RoundedSprite({300, 300}, 60, Look::Coral, 10.0f, Look::Sun));
    ViewKit::Place(gift->GetRectTransform(), {300, 300}, {0, 420});
    // A loaded sprite may not be square: one of 600 x 300 is drawn as 300 x 150 instead of being
    // stretched.
    gift->SetPreserveAspect(true);
    gift->SetRaycastTarget(false);
    view->imgGift = gift;

    const ViewKit::ListArea rewards = ViewKit::ClippedList("Rewards", panel, {800, 540}, {0, -20});
    view->listViewport = rewards.Viewport;
    view->listContent = rewards.Content;
    view->rowTemplate = SkerrinStartPackItemView::BuildTemplate(rewards.Viewport->GetTransform())
                            ->GetComponent<Engine::RectTransform>();

    // Empty until the presenter writes the price of the chosen pack.
    view->txtPrice = ViewKit::Label("txtPrice", panel, "", Look::BodySize, Look::Sun, {860, 80}, {0, -360}, true);
    view->btnBuy = ViewKit::RoundButton("btnBuy", panel, "BUY", ViewKit::SunStyle(), {520, 160}, {0, -500});
    view->btnRestore = ViewKit::RoundButton("btnRestore", panel, "Restore", ViewKit::SlotStyle(), {300, 90}, {0, -620});
    view->btnTerms = ViewKit::RoundButton("btnTerms", panel, "Terms", ViewKit::SlotStyle(), {300, 90}, {-200, -680});
    view->btnPolicy = ViewKit::RoundButton("btnPolicy", panel, "Privacy", ViewKit::SlotStyle(), {300, 90}, {200, -680});
    for (auto* link : {view->btnRestore.Get(), view->btnTerms.Get(), view->btnPolicy.Get()})
        if (auto* text = ViewKit::LabelOf(*link)) text->SetFontSize(Look::SmallSize);
}

void SkerrinStaterPackScreenView::ViewAwakeEvent() {
    // Without a list area the adapter stays null and the presenter skips the rows; an adapter
    // already set means the list exists, so a second one is not attached.
    if (!listViewport || !listContent || adapter) return;
    auto* list = ViewKit::AttachList<SkerrinStaterPackAdapter>(listViewport.Get(), listContent.Get());
    // The row template and height are set before the adapter is stored, so whoever finds the field
    // set gets a configured list.
    list->Parameters().ItemTemplate = rowTemplate;
    list->Parameters().DefaultItemSize = SkerrinStartPackItemView::Height;
    adapter = list;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack
