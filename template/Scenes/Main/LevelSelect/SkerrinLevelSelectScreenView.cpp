/*
 * Builds the level-select screen as a template tree and, in each live view, attaches the scrolling
 * grid to it. BuildLayout lays out the backdrop, the clipped list area, one inactive cell, the
 * header, the home button and the coin counter, and stores the parts in the view's references.
 * ViewAwakeEvent later reads the viewport, content and cell from those references to make the grid
 * adapter, so the layout has to be filled in before a view awakes with a working grid.
 */
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenView.hpp"

#include <string>

#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/UI/RectTransformUtility.hpp"
#include "template/Scenes/Main/SkerrinMainViewParts.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {

namespace Look = SkerrinLook;

constexpr float CellSize = 220.0f;
constexpr float CellSpacing = 34.0f;
constexpr int Columns = 4;
constexpr float HeaderHeight = 240.0f;

// The state sprites share one size, corner and edge width, so swapping them on a cell changes its
// colours but not its outline.
std::shared_ptr<Engine::Render::Sprite> CellSprite(Engine::Color fill, Engine::Color edge) {
    return ViewKit::RoundedSprite({CellSize, CellSize}, 44.0f, fill, 9.0f, edge);
}

// The cell template: the state background (the button's own image), the
// number and three stars along the bottom.
Engine::RectTransform* BuildCell(Engine::Transform* parent) {
    Engine::UI::Button* button =
        ViewKit::RoundButton("LevelCell", parent, "", ViewKit::SlotStyle(), {CellSize, CellSize}, {0.0f, 0.0f});
    // The state sprites tell locked from playable; no disabled tint over them.
    button->SetTransition(Engine::UI::Selectable::Transition::None);
    Engine::GameObject* cell = button->GetGameObject();
    auto* view = cell->AddComponent<SkerrinLevelItemWithStarView>();
    view->LockedSprite = CellSprite(SkerrinLook::Rgb(112, 120, 168), Look::SlotEdge);
    view->NowSprite = CellSprite(Look::Sun, Look::SunEdge);
    view->PassedSprite = CellSprite(Look::Cream, Look::CreamEdge);
    view->SkippedSprite = CellSprite(Look::Coral, Look::CoralEdge);
    auto* background = cell->GetComponent<Engine::UI::Image>();
    background->SetSprite(view->LockedSprite);

    // The number's box is 40 units shorter than the cell and sits 14 above its middle, which
    // leaves the bottom of the cell to the stars.
    Engine::UI::Text* number =
        ViewKit::Label("LevelText", cell->GetTransform(), "1", 88, Look::Night, {CellSize, CellSize - 40.0f},
                       {0.0f, 14.0f}, true);
    for (int i = 0; i < 3; ++i) {
        // Star centres fall at x = -58, 0 and 58, and y = -70 puts the 64-unit boxes between -102
        // and -38, inside the cell's lower edge at -110.
        Engine::UI::Text* star = ViewKit::Label("Star" + std::to_string(i), cell->GetTransform(), "\u2605", 58,
                                                Look::SunEdge, {64.0f, 64.0f}, {(i - 1) * 58.0f, -70.0f}, true);
        // StarList runs from left to right, so index 0 is the leftmost star.
        view->StarList.push_back(star->GetGameObject());
    }
    view->LevelText = number;
    view->BackgroundImage = background;
    view->LevelButton = button;
    return cell->GetComponent<Engine::RectTransform>();
}

}  // namespace

void SkerrinLevelSelectScreenView::BuildLayout(Engine::GameObject& root, SkerrinLevelSelectScreenView& view) {
    ViewKit::PrepareRoot(root);
    Engine::Transform* parent = root.GetTransform();
    ViewKit::Backdrop(parent);

    // The grid's viewport, under the header down to the bottom edge.
    const float gridWidth = Columns * CellSize + (Columns - 1) * CellSpacing + 40.0f;
    // With a 1920 canvas the viewport is 1620 high and centred at y = -120, so it spans 690 down
    // to -930: 30 units below the header's lower edge at 720 and 30 above the canvas bottom.
    const float gridHeight = ViewParts::CanvasHeight - HeaderHeight - 60.0f;
    const ViewKit::ListArea grid = ViewKit::ClippedList("LevelGrid", parent, {gridWidth, gridHeight},
                                                        {0.0f, -(HeaderHeight - 60.0f) / 2.0f - 30.0f});
    view.gridViewport = grid.Viewport;
    view.gridContent = grid.Content;
    // The cell is parented to the viewport and not to the content, which keeps the template apart
    // from the cells the grid lays out there.
    view.cellTemplate = BuildCell(grid.Viewport->GetTransform());
    view.cellTemplate->GetGameObject()->SetActive(false);

    // The header over the grid.
    Engine::UI::Image* header = Engine::UI::DefaultControls::CreateImage("Header", parent, Look::Slot);
    ViewKit::Place(header->GetRectTransform(), {ViewParts::CanvasWidth, HeaderHeight},
                   {0.0f, (ViewParts::CanvasHeight - HeaderHeight) / 2.0f});
    ViewKit::Label("Title", parent, "Levels", 80, Look::Cream, {440.0f, 130.0f}, {0.0f, ViewParts::TopRowY}, true);
    const Engine::Vector2 homeSize{230.0f, 120.0f};
    view.HomeButton = ViewKit::RoundButton("HomeButton", parent, "Home", ViewKit::SlotStyle(), homeSize,
                                           ViewParts::AtSide(-1, homeSize, ViewParts::TopRowY));
    view.CoinText = ViewParts::CoinCounter(parent);
}

void SkerrinLevelSelectScreenView::ViewAwakeEvent() {
    // A second awake keeps the grid already made, and a view whose layout is not filled in yet has
    // no viewport and makes none.
    if (LevelGridAdapter || !gridViewport) return;
    auto* grid = ViewKit::AttachList<SkerrinLevelGridAdapter>(gridViewport.Get(), gridContent.Get());
    grid->Parameters().ItemTemplate = cellTemplate;
    grid->Parameters().CellsPerLine = Columns;
    grid->Parameters().CellSize = {CellSize, CellSize};
    grid->Parameters().DefaultItemSize = CellSize;
    grid->Parameters().Spacing = CellSpacing;
    grid->Parameters().Padding.Top = 20;
    // Four cells and three gaps take 982 units; with 20 on the left, the 1022-wide viewport keeps
    // 20 free on the right as well.
    grid->Parameters().Padding.Left = 20;
    LevelGridAdapter = grid;
}

void SkerrinLevelSelectScreenView::BuildTemplate(Engine::GameObject& root) { BuildLayout(root, *root.AddComponent<SkerrinLevelSelectScreenView>()); }

// A reference field added to this view needs its own line here, after the base class has visited
// its fields.
void SkerrinLevelSelectScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(HomeButton);
    visit(CoinText);
    visit(LevelGridAdapter);
    visit(gridViewport);
    visit(gridContent);
    visit(cellTemplate);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
