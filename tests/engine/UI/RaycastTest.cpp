/*
 * Checks which graphics a pointer position hits and in what order, and compares that order with
 * what is drawn on top. Hits are collected either from every registered raycaster or from one
 * canvas's raycaster directly. The tests then vary scale, canvas groups, masks and sorting orders.
 * Pixels are read after an engine step, while hit queries are also made without one.
 */
#include <gtest/gtest.h>

#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/RectMask2D.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace RaycastTest {
namespace {

using namespace UITest;

class RaycastTest : public UIFixture {
protected:
    // Results are appended one raycaster after another, so the combined list is not ordered across
    // canvases. A caller that needs the topmost hit over several canvases has to sort by
    // SortingRank.
    std::vector<Input::RaycastResult> RaycastAll(float x, float y) {
        std::vector<Input::RaycastResult> results;
        const Input::PointerEventData data = Pointer(x, y);
        for (Input::IRaycaster* raycaster : Input::RaycasterRegistry::All())
            raycaster->Raycast(data, results);
        return results;
    }
};

TEST_F(RaycastTest, AGraphicScaledFlatTakesNoHits) {
    Canvas* canvas = PixelCanvas();
    Button* below = DefaultControls::CreateButton("Below", canvas->GetTransform());
    Place(below->GetGameObject(), 50, 20, 100, 40);
    // Far from the pointer, and folded away to nothing (as a dropdown item).
    Button* folded = DefaultControls::CreateButton("Folded", canvas->GetTransform());
    Place(folded->GetGameObject(), 300, 300, 100, 40);
    // Flattened on all axes, on y alone and on x alone: a zero on either visible axis leaves no
    // area to hit.
    for (Vector3 scale : {Vector3{0, 0, 0}, Vector3{1, 0, 1}, Vector3{0, 1, 1}}) {
        folded->GetTransform()->SetLocalScale(scale);
        auto results = RaycastAll(60, 30);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Target, below->GetGameObject());
        // This point lies inside the rectangle the button would cover at full scale, 300 to 400 by
        // 300 to 340. The query at (60, 30) covers the other danger, a flat rectangle matching
        // points far away from it.
        EXPECT_TRUE(RaycastAll(350, 320).empty());
    }
}

TEST_F(RaycastTest, FindsTheButtonUnderThePointerUnlessItsGroupLetsEventsThrough) {
    Canvas* canvas = PixelCanvas();
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    // Creating the canvas registers its raycaster, with no further call needed.
    ASSERT_EQ(Input::RaycasterRegistry::All().size(), 1u);
    EXPECT_EQ(raycaster->Priority(), Input::UiRaycasterPriority);

    Button* button = DefaultControls::CreateButton("Play", canvas->GetTransform(), "Play");
    Place(button->GetGameObject(), 50, 20, 100, 40);
    GameObject* label = button->GetComponentInChildren<Text>()->GetGameObject();

    auto results = RaycastAll(60, 30);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Target, label);  // drawn last, on top
    EXPECT_EQ(results[1].Target, button->GetGameObject());
    EXPECT_EQ(results[0].Module, raycaster);
    // A lower rank means nearer to the viewer.
    EXPECT_LT(results[0].SortingRank, results[1].SortingRank);
    // The button spans x 50 to 150, so 40 misses it on the left.
    EXPECT_TRUE(RaycastAll(40, 30).empty());
    EXPECT_TRUE(RaycastAll(150, 30).empty());  // the maximum edge is outside

    button->GetComponentInChildren<Text>()->SetRaycastTarget(false);
    results = RaycastAll(60, 30);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Target, button->GetGameObject());

    auto* group = button->GetGameObject()->AddComponent<CanvasGroup>();
    // The group sits on the button and also covers the label below it. The label is no raycast
    // target at this point, so the button is the hit that disappears.
    group->SetBlocksRaycasts(false);
    EXPECT_TRUE(RaycastAll(60, 30).empty());
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0.0f);  // invisible but blocking still hits
    EXPECT_EQ(RaycastAll(60, 30).size(), 1u);

    // A group below that ignores its parents blocks again.
    group->SetBlocksRaycasts(false);
    auto* inner = button->GetComponentInChildren<Text>()->GetGameObject()->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    // The label was switched off as a target above and has to be a target again, or the inner
    // group would have nothing to let through.
    button->GetComponentInChildren<Text>()->SetRaycastTarget(true);
    results = RaycastAll(60, 30);
    // The button itself still obeys its own non-blocking group, so the label is the single hit.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Target, label);

    canvas->GetGameObject()->SetActive(false);
    // Deactivating the canvas takes its raycaster out of the registry, so inactive canvases are
    // not queried.
    EXPECT_TRUE(Input::RaycasterRegistry::All().empty());
}

TEST_F(RaycastTest, CanvasSortingOrderDecidesWhatIsDrawnAndHitOnTop) {
    Canvas* front = PixelCanvas("Front");  // first in the hierarchy, but sorted above
    front->SetSortingOrder(5);
    Image* top = DefaultControls::CreateImage("Top", front->GetTransform(), Color::Blue());
    Place(top->GetGameObject(), 0, 0, 100, 100);
    Canvas* back = PixelCanvas("Back");
    Image* under = DefaultControls::CreateImage("Under", back->GetTransform(), Color::Red());
    Place(under->GetGameObject(), 0, 0, 200, 100);

    engine.Step();
    // Both images cover x 50, where the higher order wins; x 150 is covered by the red one alone.
    EXPECT_TRUE(RenderTest::Near(PixelAt(50, 50), Color32(0, 0, 255)));
    EXPECT_TRUE(RenderTest::Near(PixelAt(150, 50), Color32(255, 0, 0)));

    auto results = RaycastAll(50, 50);
    ASSERT_EQ(results.size(), 2u);
    // Each canvas contributes one hit from its own raycaster, so sorting by rank is what puts the
    // front canvas first.
    std::sort(results.begin(), results.end(),
              [](const auto& a, const auto& b) { return a.SortingRank < b.SortingRank; });
    EXPECT_EQ(results[0].Target, top->GetGameObject());
    EXPECT_EQ(results[1].Target, under->GetGameObject());

    // Drops the front canvas below the other one, whose order was left at its default. The step
    // redraws the frame with the new order.
    front->SetSortingOrder(-1);
    engine.Step();
    EXPECT_TRUE(RenderTest::Near(PixelAt(50, 50), Color32(255, 0, 0)));
}

TEST_F(RaycastTest, MasksClipHitsAndNestedCanvasesOverrideSorting) {
    Canvas* canvas = PixelCanvas();
    GameObject* viewport = DefaultControls::CreateUIObject("Viewport", canvas->GetTransform());
    Place(viewport, 0, 0, 50, 50);
    viewport->AddComponent<RectMask2D>();
    Image* content = DefaultControls::CreateImage("Content", viewport->GetTransform());
    Place(content->GetGameObject(), 0, 0, 150, 50);
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    EXPECT_EQ(raycaster->RaycastGraphics({40, 10}), std::vector<Graphic*>{content});
    // The content reaches to x 150, but the mask ends at 50, so a hit at 60 is cut off although it
    // lies on the image.
    EXPECT_TRUE(raycaster->RaycastGraphics({60, 10}).empty());

    // A popup canvas nested first in the hierarchy but sorted over its parent.
    GameObject* popup = DefaultControls::CreateUIObject("Popup", canvas->GetTransform());
    popup->GetTransform()->SetAsFirstSibling();
    Place(popup, 0, 0, 200, 100);
    auto* nested = popup->AddComponent<Canvas>();
    // Without the override the nested canvas would take its place from the parent, and the order
    // set next would not count.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(10);
    Image* blocker = DefaultControls::CreateImage("Blocker", popup->GetTransform(), Color::Green());
    Place(blocker->GetGameObject(), 0, 0, 200, 100);
    // The parent's raycaster also finds graphics of the nested canvas, which was given no
    // raycaster here, and returns the topmost first.
    EXPECT_EQ(raycaster->RaycastGraphics({40, 10}), (std::vector<Graphic*>{blocker, content}));
    engine.Step();
    // Green shows that drawing agrees with the hit order, although the popup is the first sibling
    // and would otherwise lie beneath the content.
    EXPECT_TRUE(RenderTest::Near(PixelAt(10, 10), Color32(0, 255, 0)));
}

}  // namespace
}  // namespace RaycastTest
