/*
 * Builds the popup's template and, on waking, attaches the live grid to the area the template
 * prepared. BuildTemplate stores the viewport, content and cell references that ViewAwakeEvent
 * later needs, and both use the same size constants, so layout and scrolling area agree.
 */
#include "template/Scenes/Popups/SkerrinDailyRewardPopupView.hpp"

#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

namespace Look = SkerrinLook;

namespace {

constexpr float CellGap = 20.0f;
constexpr Engine::Vector2 CellSize{SkerrinDailyRewardItemView::Width + CellGap,
                                   SkerrinDailyRewardItemView::Height + CellGap};
// Holds four cells by two lines plus 20 each way, which is the padding of 10 per side set in
// ViewAwakeEvent; change the two together.
constexpr Engine::Vector2 GridSize{CellSize.X * SkerrinDailyRewardPopupView::CellsPerLine + 20.0f,
                                   CellSize.Y * 2 + 20.0f};

}  // namespace

void SkerrinDailyRewardPopupView::BuildTemplate(Engine::GameObject& root) {
    ViewKit::PrepareRoot(root);
    auto* view = root.AddComponent<SkerrinDailyRewardPopupView>();
    ViewKit::Veil(root.GetTransform());

    Engine::Transform* panel = ViewKit::Panel("Panel", root.GetTransform(), {1000, 1180}, {0, 0})->GetTransform();
    ViewKit::Title("Title", panel, "DAILY REWARD", {0, 480});
    ViewKit::Label("Subtitle", panel, "Come back every day for more coins!", Look::SmallSize, Look::Muted,
                   {900, 60}, {0, 400});

    const ViewKit::ListArea grid = ViewKit::ClippedList("dailyRewardAdapter", panel, GridSize, {0, 40});
    view->gridViewport = grid.Viewport;
    view->gridContent = grid.Content;
    view->cellTemplate =
        SkerrinDailyRewardItemView::BuildTemplate(grid.Viewport->GetTransform())->GetComponent<Engine::RectTransform>();

    // Claim and Close share size and position, so the presenter must keep one of them hidden.
    view->btnClaim = ViewKit::RoundButton("btnClaim", panel, "CLAIM", ViewKit::SunStyle(), {480, 150}, {0, -450});
    view->btnClose = ViewKit::RoundButton("btnClose", panel, "CLOSE", ViewKit::SkyStyle(), {480, 150}, {0, -450});
}

void SkerrinDailyRewardPopupView::ViewAwakeEvent() {
    // Without an area there is nothing to attach to, and a grid already present must not get a
    // second one on the same viewport.
    if (!gridViewport || !gridContent || dailyRewardAdapter) return;
    auto* grid = ViewKit::AttachList<SkerrinDailyRewardAdapter>(gridViewport.Get(), gridContent.Get());
    grid->Parameters().ItemTemplate = cellTemplate;
    grid->Parameters().CellsPerLine = CellsPerLine;
    grid->Parameters().CellSize = CellSize;
    // One line is as high as a cell with its gap, matching the two lines counted in GridSize.
    grid->Parameters().DefaultItemSize = CellSize.Y;
    grid->Parameters().Padding = Engine::UI::RectOffset{10, 10, 10, 10};
    dailyRewardAdapter = grid;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
