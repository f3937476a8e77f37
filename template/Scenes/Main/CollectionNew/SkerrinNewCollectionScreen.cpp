/*
 * Lays out the shop screen and gives it its two recycling lists. BuildTemplate creates the fixed
 * widgets, the list areas and one item template for each list, and stores them on the view.
 * ViewAwakeEvent later attaches the tab bar and the card grid to those stored areas, so both steps
 * must agree on the same references and item sizes.
 */
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreen.hpp"

#include "template/Scenes/Common/SkerrinGridArea.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

namespace Look = SkerrinLook;

void SkerrinNewCollectionScreen::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinNewCollectionScreen>();
    Engine::Transform* screen = root.GetTransform();
    ViewKit::Backdrop(screen);

    view->btnHome = ViewKit::CircleButton("btnHome", screen, "\u2302", ViewKit::SlotStyle(), 130, {-440, 840});
    ViewKit::Title("Title", screen, "SHOP", {-40, 840}, 420);

    view->coinText = ViewKit::CoinCounter(screen, {360, 840});

    const ViewKit::ListArea tabs = ViewKit::ClippedList("TopButtonBar", screen, {1000, 150}, {0, 680});
    view->tabViewport = tabs.Viewport;
    view->tabContent = tabs.Content;
    view->tabTemplate = TopButtonBarItemView::BuildTemplate(view->tabViewport->GetTransform())
                            ->GetComponent<Engine::RectTransform>();

    // The board is 40 units larger than the grid area in both directions, which leaves a 20 unit
    // rim around it; it is created first so that the cells are drawn over it.
    Engine::UI::Image* board = ViewKit::Panel("Board", screen, {1040, 1280}, {0, -30});
    board->SetRaycastTarget(false);
    const ViewKit::ListArea grid = ViewKit::ClippedList("ItemCollectionGrid", screen, {1000, 1240}, {0, -30});
    view->gridViewport = grid.Viewport;
    view->gridContent = grid.Content;
    view->cellTemplate = ItemCollectionItemView::BuildTemplate(view->gridViewport->GetTransform())
                             ->GetComponent<Engine::RectTransform>();

    view->btnUnlockRandom =
        ViewKit::RoundButton("btnUnlockRandom", screen, "\u25B6 RANDOM", ViewKit::SkyStyle(), {460, 150}, {-255, -810});
    view->btnAddMoreCoin =
        ViewKit::RoundButton("btnAddMoreCoin", screen, "\u25B6 +500", ViewKit::SunStyle(), {460, 150}, {255, -810});
}

void SkerrinNewCollectionScreen::ViewAwakeEvent() {
    // The last test keeps a second wake from attaching another list to an area that already has
    // one.
    if (tabViewport && tabContent && !topButtonBarAdapter) {
        auto* tabs = ViewKit::AttachList<TopButtonBarAdapter>(tabViewport.Get(), tabContent.Get(), false);
        tabs->Parameters().Orientation = Engine::UI::ScrollOrientation::Horizontal;
        tabs->Parameters().ItemTemplate = tabTemplate;
        // With the spacing of 10, neighbouring tabs start one tab width plus 10 apart, so this
        // must stay the width the tab template is built with.
        tabs->Parameters().DefaultItemSize = TopButtonBarItemView::Width;
        tabs->Parameters().Spacing = 10;
        topButtonBarAdapter = tabs;
    }
    // Three cells of 300 take 900 of the area's 1000 units, leaving 100 for the gaps; a wider cell
    // or a fourth per line has to be checked against that.
    if (gridViewport && gridContent && !itemCollectionGridAdapter)
        itemCollectionGridAdapter = AttachCardGrid<ItemCollectionGridAdapter>(
            *gridViewport, *gridContent, cellTemplate, CellsPerLine,
            {ItemCollectionItemView::Width, ItemCollectionItemView::Height});
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
