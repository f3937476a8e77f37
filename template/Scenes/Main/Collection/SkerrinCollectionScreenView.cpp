/*
 * Lays out the collection screen in code and attaches the item grid when a view wakes.
 * BuildTemplate leaves the viewport, content and cell template in the view's references, and
 * ViewAwakeEvent turns them into the adapter the presenter fills. Each tab is one tappable button
 * with two stacked pills, of which the toggle shows one. Positions are offsets from the centre of
 * the 1080 x 1920 canvas.
 */
#include "template/Scenes/Main/Collection/SkerrinCollectionScreenView.hpp"

#include "engine/UI/RectTransformUtility.hpp"
#include "template/Scenes/Common/SkerrinGridArea.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

namespace Look = SkerrinLook;

namespace {

// A tab: a button whose on look (yellow, dark label) and off look (navy,
// cream label) are the toggle's on and off objects.
SkerrinOnOffButton* Tab(const std::string& name, Engine::Transform* parent, const std::string& label,
                        Engine::Vector2 position, bool on) {
    const Engine::Vector2 size{460, 130};
    Engine::UI::Button* button = Engine::UI::DefaultControls::CreateButton(name, parent);
    ViewKit::Place(button->GetRectTransform(), size, position);
    // The pills draw the tab and ignore raycasts, so this image is made invisible but kept as the
    // surface that receives the taps.
    button->GetComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
    auto* toggle = button->GetGameObject()->AddComponent<SkerrinOnOffButton>();
    auto look = [&](const char* lookName, const ViewKit::ButtonStyle& style) {
        Engine::UI::Image* pill = Engine::UI::DefaultControls::CreateImage(lookName, button->GetTransform());
        // Half the height as radius, 65 here, gives the pill fully round ends.
        pill->SetSprite(ViewKit::RoundedSprite(size, size.Y / 2, style.Fill, Look::ButtonOutline, style.Edge));
        pill->SetRaycastTarget(false);
        Engine::UI::RectTransformUtility::Stretch(pill->GetRectTransform());
        ViewKit::Label("Text", pill->GetTransform(), label, Look::ButtonSize, style.LabelColor, {size.X - 40, size.Y},
                       {0, 0}, true);
        return pill->GetGameObject();
    };
    toggle->onObjects.push_back(look("On", ViewKit::SunStyle()));
    toggle->offObjects.push_back(look("Off", ViewKit::SlotStyle()));
    // Comes after both lists are filled, so that the starting state reaches the pills.
    toggle->SetOnOff(on);
    return toggle;
}

}  // namespace

void SkerrinCollectionScreenView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinCollectionScreenView>();
    Engine::Transform* screen = root.GetTransform();
    ViewKit::Backdrop(screen);

    view->HomeButton = ViewKit::CircleButton("HomeButton", screen, "\u2302", ViewKit::SlotStyle(), 130, {-440, 840});
    view->CoinText = ViewParts::CoinCounter(screen);
    ViewKit::Title("Title", screen, "COLLECTION", {0, 680}, 760);

    // The screen opens on the Characters tab.
    view->CharactersButton = Tab("CharactersButton", screen, "CHARACTERS", {-240, 520}, true);
    view->ItemsButton = Tab("ItemsButton", screen, "ITEMS", {240, 520}, false);

    // Spans 440 down to -720: 15 below the tabs, whose lower edge is at 455, and 25 above the
    // Watch Ads button, whose top is at -745.
    Engine::UI::Image* board = ViewKit::Panel("Board", screen, {1040, 1160}, {0, -140});
    board->SetRaycastTarget(false);
    ViewKit::Label("Empty", board->GetTransform(), "Nothing to show here yet", Look::BodySize, Look::Muted,
                   {900, 80}, {0, 0});

    // The grid covers the board (and its empty note) while the Items tab shows it.
    const ViewKit::ListArea grid = ViewKit::ClippedList("ItemCollectionAdapter", screen, {1000, 1120}, {0, -140});
    Engine::UI::Image* cover = grid.Viewport->GetGameObject()->AddComponent<Engine::UI::Image>();
    // An opaque backing is needed here, or the empty note would show between the cells.
    cover->SetSprite(ViewKit::RoundedSprite({1000, 1120}, Look::PanelRadius, Look::Slot));
    cover->SetRaycastTarget(false);
    view->gridViewport = grid.Viewport;
    view->gridContent = grid.Content;
    // The template hangs under the viewport and not under the content, apart from the cells the
    // grid lays out.
    view->cellTemplate = Elements::ItemCollectionItemView::BuildTemplate(grid.Viewport->GetTransform())
                             ->GetComponent<Engine::RectTransform>();

    view->WatchAdsButton =
        ViewKit::RoundButton("WatchAdsButton", screen, "\u25B6 WATCH AD", ViewKit::SkyStyle(), {560, 150}, {0, -820});
}

void SkerrinCollectionScreenView::ViewAwakeEvent() {
    // An adapter that is already set is kept, so a second one is not attached. Without a viewport
    // or content the reference stays empty, and the presenter's tab selection then ends without
    // filling anything.
    if (!gridViewport || !gridContent || ItemCollectionAdapter) return;
    // The cell size comes from the same constants BuildTemplate used for the cell, so changing
    // them there keeps grid and cells in step.
    ItemCollectionAdapter = AttachCardGrid<Elements::ItemCollectionAdapter>(
        *gridViewport, *gridContent, cellTemplate, CellsPerLine,
        {Elements::ItemCollectionItemView::Width, Elements::ItemCollectionItemView::Height});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection
