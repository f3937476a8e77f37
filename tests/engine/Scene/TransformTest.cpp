/*
 * Checks the geometry and the hierarchy of transforms with small poses that can be worked out by
 * hand. Most tests build a few objects, change a parent, angle, index or size, and read the result
 * back at once without stepping the engine. Where notifications matter, a Recorder is added late
 * and the shared log is emptied just before the change under test. The last test does the same for
 * rectangles, whose place follows from the parent's size, the anchors and the pivot.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/SceneManager.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Scene/Recorder.hpp"

namespace TransformTest {
namespace {

using namespace Engine;
using SceneTests::Recorder;
using SceneTests::TakeLog;
using Log = std::vector<std::string>;

class Transforms : public ::testing::Test {
protected:
    void SetUp() override { TakeLog(); }
    Testing::HeadlessEngine engine;
};

// Compares each component within 0.0001, as rotations leave rounding errors. Angles aren't
// wrapped, so an expected value must use the form that is read back: 300, not -60.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-4f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-4f);
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({5, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("Child")->GetTransform();
    child->SetPosition({1, 1, 0});
    child->SetEulerAngles({0, 0, 30});

    // By default the world pose is kept and the local values are recomputed. The world scale stays
    // 1 under a parent scaled by 2, so the local scale becomes 0.5.
    child->SetParent(parent);
    ExpectNear(child->Position(), {1, 1, 0});
    ExpectNear(child->EulerAngles(), {0, 0, 30});
    ExpectNear(child->LossyScale(), {1, 1, 1});
    ExpectNear(child->LocalPosition(), {0.5f, 2, 0});  // (-4, 1) turned back by 90 degrees, halved
    // 30 - 90 = -60, read back as 300.
    ExpectNear(child->LocalEulerAngles(), {0, 0, 300});

    Transform* other = GameObject::Create("Other")->GetTransform();
    other->SetPosition({0, 10, 0});
    // With false the local values stay and the world pose moves. Other is neither turned nor
    // scaled, so (0, 10) + (0.5, 2) gives (0.5, 12).
    child->SetParent(other, false);
    ExpectNear(child->LocalPosition(), {0.5f, 2, 0});
    ExpectNear(child->Position(), {0.5f, 12, 0});
    EXPECT_EQ(child->GetGameObject()->GetScene(), SceneManager::GetActiveScene());

    // Child already hangs below Other, so this would close a loop. An object can't be its own
    // parent either.
    EXPECT_THROW(other->SetParent(child), InvalidOperationException);
    EXPECT_THROW(other->SetParent(other), InvalidOperationException);
}

TEST_F(Transforms, RotateAboutAWorldAxisAndReadTheUpVector) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetEulerAngles({0, 0, 90});
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    // The parent's quarter turn about Z carries (0, 1, 0) to (-1, 0, 0).
    ExpectNear(child->Up(), {-1, 0, 0});
    // Forward is the Z axis, so the world angle goes from 90 to 180. Under the parent's 90 the
    // local angle is 180 - 90 = 90.
    child->Rotate(Vector3::Forward(), 90, Space::World);
    ExpectNear(child->Up(), {0, -1, 0});
    ExpectNear(child->EulerAngles(), {0, 0, 180});
    ExpectNear(child->LocalEulerAngles(), {0, 0, 90});
    child->Rotate(Vector3::Up(), 180, Space::World);
    // The same orientation could be written as 180 about X alone. The test fixes the form that
    // EulerAngles returns.
    ExpectNear(child->EulerAngles(), {0, 180, 180});
}

TEST_F(Transforms, FindByPathHierarchyPathAndSiblingOrder) {
    auto* top = GameObject::Create("Top");
    auto* board = GameObject::Create("Board", top->GetTransform());
    auto* cells = GameObject::Create("Cells", board->GetTransform());
    auto* first = GameObject::Create("0", cells->GetTransform());
    auto* second = GameObject::Create("1", cells->GetTransform());
    second->SetActive(false);  // inactive children are found too

    // A path starts below the object searched, and each segment names a direct child. "Cells"
    // alone fails because it is a grandchild, and an empty segment matches nothing.
    const std::pair<const char*, GameObject*> cases[] = {
        {"Board", board},   {"Board/Cells", cells},  {"Board/Cells/1", second},
        {"Cells", nullptr}, {"Board/Nope", nullptr}, {"Board//Cells", nullptr},
        {"", nullptr},
    };
    for (const auto& [path, expected] : cases) {
        Transform* found = top->GetTransform()->Find(path);
        EXPECT_EQ(found ? found->GetGameObject() : nullptr, expected) << path;
    }
    // Unlike a path given to Find, this one begins with the name of the top object.
    EXPECT_EQ(second->GetTransform()->HierarchyPath(), "Top/Board/Cells/1");
    EXPECT_EQ(top->GetTransform()->HierarchyPath(), "Top");

    // Added after "0" and "1" exist, so that creating them leaves no lines in the log.
    cells->AddComponent<Recorder>()->RecordFrames = false;
    TakeLog();
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);
    second->GetTransform()->SetSiblingIndex(0);
    EXPECT_EQ(cells->GetTransform()->GetChild(0), second->GetTransform());
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), 1);
    second->GetTransform()->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 1);
    GameObject::Create("2", cells->GetTransform());
    // One line each for the move to 0, the move back to the end and the creation of "2". They
    // arrive inside the calls, with no step.
    EXPECT_EQ(TakeLog(), (Log{"Cells.ChildrenChanged", "Cells.ChildrenChanged", "Cells.ChildrenChanged"}));
    // Cells now has three children, so the valid indices are 0 to 2.
    EXPECT_THROW(cells->GetTransform()->GetChild(3), ArgumentOutOfRangeException);

    // Top-level objects are ordered among the scene's roots.
    auto* last = GameObject::Create("Last");
    // Top is the only other root and holds index 0.
    EXPECT_EQ(last->GetTransform()->GetSiblingIndex(), 1);
    last->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front(), last);
}

TEST_F(Transforms, RectTransformPlacesItsRectangleInTheParentRectangle) {
    auto* canvas = GameObject::Create("Canvas");
    // The rectangle takes the place of the plain transform, so GetTransform then returns this same
    // pointer.
    RectTransform* root = canvas->AddComponent<RectTransform>();
    EXPECT_TRUE(root->IsRectTransform());
    EXPECT_EQ(canvas->GetTransform(), root);
    root->SetSizeDelta({200, 100});

    // Stretched over the parent with a 10-unit margin.
    auto* panel = GameObject::Create("Panel", root);
    auto* stretched = panel->AddComponent<RectTransform>();
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({-20, -20});
    // The size is the anchor span plus the delta: 200 - 20 by 100 - 20. The rectangle is given
    // around its own pivot, here the centre, so it starts at (-90, -40).
    EXPECT_EQ(stretched->GetRect(), Rect(-90, -40, 180, 80));

    // Pinned to the top-left corner, pivot at its own top-left.
    auto* badge = GameObject::Create("Badge", root);
    auto* pinned = badge->AddComponent<RectTransform>();
    pinned->SetAnchorMin({0, 1});
    pinned->SetAnchorMax({0, 1});
    pinned->SetPivot({0, 1});
    pinned->SetSizeDelta({50, 20});
    pinned->SetAnchoredPosition({10, -10});
    // The canvas spans -100 to 100 and -50 to 50, so the anchor lies at (-100, 50). Adding (10,
    // -10) gives (-90, 40).
    EXPECT_EQ(pinned->LocalPosition(), Vector3(-90, 40, 0));
    const auto corners = pinned->GetWorldCorners();
    // Corner 0 is the bottom left, 20 below the pivot. Corner 2 is the top right, 50 to the right
    // of it.
    EXPECT_EQ(corners[0], Vector3(-90, 20, 0));
    EXPECT_EQ(corners[2], Vector3(-40, 40, 0));

    // The anchors stay and the delta absorbs the change: they span 200, so a width of 150 needs
    // 150 - 200 = -50.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_FLOAT_EQ(stretched->GetRect().Width, 150);
    EXPECT_EQ(stretched->AnchorMin(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(stretched->SizeDelta().X, -50);

    // A parent resize reaches the stretched child, not the pinned one.
    panel->AddComponent<Recorder>()->RecordFrames = false;
    badge->AddComponent<Recorder>()->RecordFrames = false;
    // Drops the lines that adding the two Recorders produced.
    TakeLog();
    // The panel grows from 150 to 250 wide. The badge keeps its 50 by 20 and only moves: -150 + 10
    // = -140.
    root->SetSizeDelta({300, 100});
    EXPECT_EQ(TakeLog(), (Log{"Panel.DimensionsChanged"}));
    EXPECT_EQ(pinned->LocalPosition(), Vector3(-140, 40, 0));  // still at the top-left corner

    // Keeping the world position when moved away from the canvas.
    const Vector3 world = pinned->Position();
    // The position is read before the badge is detached, as the local values are recomputed here.
    pinned->SetParent(nullptr);
    EXPECT_EQ(pinned->Position(), world);
}

}  // namespace
}  // namespace TransformTest
