/*
 * Checks how layout groups, fitters and self-controllers place and size rectangles once a rebuild
 * runs. Each test builds a small hierarchy under the shared canvas, lets the layout phase run
 * through engine.Step() or Canvas::ForceUpdateCanvases(), and then reads sizes and corners.
 * Changes made in between only queue work, so reading a result before that phase gives the old
 * values. Expected numbers are written as sums of padding, spacing and child sizes.
 */
#include <gtest/gtest.h>

#include "engine/UI/Layout/ContentSizeFitter.hpp"
#include "engine/UI/Layout/GridLayoutGroup.hpp"
#include "engine/UI/Layout/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/UI/Layout/LayoutElement.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/Layout/LayoutUtility.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace LayoutTest {
namespace {

using namespace UITest;

class LayoutTest : public UIFixture {
protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        // The override hides the base version, so it has to be called explicitly, and before the
        // canvas is created.
        UIFixture::SetUp();
        canvas = PixelCanvas();
    }

    // Places the panel at the canvas's lower-left corner with a fixed size, which gives the groups
    // known space to share out.
    GameObject* Panel(float width, float height) {
        GameObject* go = DefaultControls::CreateUIObject("Panel", canvas->GetTransform());
        Place(go, 0, 0, width, height);
        return go;
    }
    // Sets just a size and leaves the position to the parent's layout group. Where the group
    // controls sizes, this size is overwritten too.
    RectTransform* Child(GameObject* parent, float width, float height) {
        GameObject* go = DefaultControls::CreateUIObject("Child", parent->GetTransform());
        go->GetComponent<RectTransform>()->SetSizeDelta({width, height});
        return go->GetComponent<RectTransform>();
    }
    // Lower-left corner relative to the parent's lower-left corner.
    static Vector2 Corner(const RectTransform* rect) {
        // The difference is taken in world space, so it equals layout units only while the canvas
        // scale is 1. The rectangle must have a RectTransform as its parent.
        const auto corners = rect->GetWorldCorners();
        const auto parent = rect->Parent()->AsRectTransform()->GetWorldCorners();
        return {corners[0].X - parent[0].X, corners[0].Y - parent[0].Y};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInOrderWithSpacingAndPadding) {
    GameObject* panel = Panel(200, 50);
    auto* group = panel->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // The order is left, right, top, bottom: 5 shows up in the x positions and 4 below the top
    // edge.
    group->SetPadding({5, 0, 4, 0});
    RectTransform* a = Child(panel, 30, 20);
    RectTransform* b = Child(panel, 40, 10);
    RectTransform* c = Child(panel, 50, 30);
    engine.Step();  // rebuilt in the frame's layout phase
    // From the left: 5, 5 + 30 + 10, 45 + 40 + 10; top-aligned 4 below the top edge.
    EXPECT_EQ(Corner(a), Vector2(5, 50 - 4 - 20));
    EXPECT_EQ(Corner(b), Vector2(45, 50 - 4 - 10));
    EXPECT_EQ(Corner(c), Vector2(95, 50 - 4 - 30));
    // Along the group's axis sizes and spacing add up, here to 145; across it the tallest child
    // counts, 30 plus the top padding of 4.
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 5 + 30 + 10 + 40 + 10 + 50);
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 4 + 30);
    // The group drives a child's position but not its size, because it was not told to control
    // child sizes. That is why the children keep 30, 40 and 50.
    EXPECT_TRUE(HasAny(DrivenRectTransformTracker::DrivenPropertiesOf(a),
                       DrivenTransformProperties::AnchoredPositionX));
    EXPECT_FALSE(
        HasAny(DrivenRectTransformTracker::DrivenPropertiesOf(a), DrivenTransformProperties::SizeDelta));

    // A child that ignores layout is skipped; deactivating one closes the gap.
    b->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    a->GetGameObject()->SetActive(false);
    engine.Step();
    // With a inactive and b ignored, c is the first child laid out and starts right after the left
    // padding.
    EXPECT_EQ(Corner(c).X, 5.0f);

    // Centred alignment shares the free space.
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    engine.Step();
    // x: 5 + (200 - 55) / 2; y: 4 + (50 - 34) / 2 below the top edge.
    EXPECT_EQ(Corner(c), Vector2(77.5f, 8));
}

TEST_F(LayoutTest, VerticalGroupControllingSizesSharesSpaceByPreferredAndFlexibleSizes) {
    GameObject* panel = Panel(100, 100);
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    // Sizes now come from the group, so the children can start at 0 x 0 and take their measures
    // from their layout elements.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetSpacing(5);
    RectTransform* header = Child(panel, 0, 0);
    header->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(20);
    RectTransform* body = Child(panel, 0, 0);
    auto* bodyElement = body->GetGameObject()->AddComponent<LayoutElement>();
    bodyElement->SetPreferredHeight(30);
    // The one child here given a flexible height, so it takes the whole surplus.
    bodyElement->SetFlexibleHeight(1);
    RectTransform* footer = Child(panel, 0, 0);
    footer->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(10);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(header->Size().X, 100);
    EXPECT_FLOAT_EQ(header->Size().Y, 20);
    // Preferred heights add up to 60 and two gaps to 10, so 30 of the 100 is left over and the
    // body grows from 30 to 60.
    EXPECT_FLOAT_EQ(body->Size().Y, 30 + (100 - 20 - 30 - 10 - 10));
    EXPECT_FLOAT_EQ(footer->Size().Y, 10);
    EXPECT_EQ(Corner(footer), Vector2(0, 0));
    EXPECT_EQ(Corner(header), Vector2(0, 80));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    GameObject* panel = Panel(100, 100);
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 5});
    std::vector<RectTransform*> cells;
    // The 1 x 1 size is deliberately unlike the cell size: the grid must overwrite it with 30 x
    // 20.
    for (int i = 0; i < 4; ++i) cells.push_back(Child(panel, 1, 1));
    Canvas::ForceUpdateCanvases();
    // Three columns of 30 with 5 between them fill 100.
    EXPECT_EQ(Corner(cells[0]), Vector2(0, 80));
    EXPECT_EQ(Corner(cells[1]), Vector2(35, 80));
    EXPECT_EQ(Corner(cells[2]), Vector2(70, 80));
    // The fourth cell wraps to a second row, whose lower edge is at 100 - 20 - 5 - 20 = 55.
    EXPECT_EQ(Corner(cells[3]), Vector2(0, 55));
    EXPECT_EQ(cells[3]->Size(), Vector2(30, 20));
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    // The start corner sets the filling order, and the alignment below sets where the whole block
    // rests in the panel. Both are changed, since either one alone would give other positions.
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetChildAlignment(TextAnchor::LowerRight);
    Canvas::ForceUpdateCanvases();
    // A 65 x 45 block in the lower-right corner, filled from its lower-right cell.
    EXPECT_EQ(Corner(cells[0]), Vector2(70, 0));
    EXPECT_EQ(Corner(cells[1]), Vector2(35, 0));
    EXPECT_EQ(Corner(cells[2]), Vector2(70, 25));
    EXPECT_EQ(Corner(cells[3]), Vector2(35, 25));
    // Four cells in two columns make two rows: 20 + 5 + 20.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 45);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsItsTextAndItsLayoutGroup) {
    Text* text = DefaultControls::CreateText("Text", canvas->GetTransform(), "Hello", 20);
    auto* fitter = text->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Adding the fitter and setting both modes leaves one queued rebuild, not one for each change.
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1);
    engine.Step();
    RectTransform* rect = text->GetRectTransform();
    const float helloWidth = rect->Size().X;
    EXPECT_FLOAT_EQ(helloWidth, text->PreferredWidth());
    EXPECT_GT(helloWidth, 20);
    EXPECT_FLOAT_EQ(rect->Size().Y, text->PreferredHeight());
    // The fitter claims the size and nothing else, so the position stays free to be set by hand.
    EXPECT_EQ(DrivenRectTransformTracker::DrivenPropertiesOf(rect), DrivenTransformProperties::SizeDelta);

    text->SetText("Hello, world");
    EXPECT_FLOAT_EQ(rect->Size().X, helloWidth);  // not before the layout phase
    engine.Step();
    EXPECT_GT(rect->Size().X, helloWidth);

    // A list whose height follows its rows.
    GameObject* list = DefaultControls::CreateUIObject("List", canvas->GetTransform());
    // The group and the fitter share one object: the group reports the preferred height of its
    // rows and the fitter applies it to the rectangle.
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(2);
    column->SetPadding({0, 0, 3, 3});
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Child(list, 50, 10);
    engine.Step();
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->Size().Y, 3 + 10 + 2 + 10 + 2 + 10 + 3);
    // Adding a child is enough to queue a rebuild. Four rows, three gaps and the padding make 52.
    Child(list, 50, 10);
    engine.Step();
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->Size().Y, 6 + 4 * 10 + 3 * 2);
}

// A self-controller as the kit writes them: it sees both axes in order and may
// look at the rebuilding state.
class Recorder : public UIBehaviour, public ILayoutSelfController {
public:
    std::vector<std::string> Calls;
    void SetLayoutHorizontal() override {
        // The star marks a call made while the rebuilder reports that it is running.
        Calls.push_back(LayoutRebuilder::IsRebuildingLayout() ? "h*" : "h");
    }
    void SetLayoutVertical() override { Calls.push_back("v"); }

protected:
    // Enabling queues the first rebuild, so a test that adds this component has already marked the
    // rectangle once.
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }
};

TEST_F(LayoutTest, SelfControllersAreCalledHorizontallyThenVerticallyOncePerFrame) {
    GameObject* go = DefaultControls::CreateUIObject("Widget", canvas->GetTransform());
    auto* recorder = go->AddComponent<Recorder>();
    LayoutRebuilder::MarkLayoutForRebuild(go->GetComponent<RectTransform>());  // twice: one rebuild
    // Marking only queues the rectangle; the rebuilding state begins in the layout phase.
    EXPECT_FALSE(LayoutRebuilder::IsRebuildingLayout());
    engine.Step();
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"h*", "v"}));
    engine.Step();
    // Nothing was marked since the last frame, so the second step adds no calls.
    EXPECT_EQ(recorder->Calls.size(), 2u);
    // The recorder controls layout but supplies no sizes, so the preferred width falls back to 0.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(go->GetComponent<RectTransform>()), 0);
}

}  // namespace
}  // namespace LayoutTest
