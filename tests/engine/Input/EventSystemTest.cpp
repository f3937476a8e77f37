/*
 * Drives the event system with simulated mouse and touch input and compares the log of delivered
 * events, order included. A test queues input through TestDriver, steps the engine so that the
 * input is read and sent to handlers, then empties the log with TakeEvents. The tests cover which
 * object is hit, which handler up the parent chain receives the event, and when a press turns into
 * a click or a drag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Input/PointerEvents.hpp"
#include "engine/Render/SpriteRenderer.hpp"
#include "tests/engine/Input/InputTestSupport.hpp"

namespace EventSystemTest {
namespace {

using namespace Engine;
using namespace Engine::Input;
using InputTests::ClickRecorder;
using InputTests::Log;
using InputTests::PointerRecorder;
using InputTests::TakeEvents;

class EventSystemTest : public InputTests::InputTest {
protected:
    void SetUp() override { MakeWorld(); }
};

TEST_F(EventSystemTest, TapOnAWorldSpriteReachesItsHandlersAndAMissReachesNothing) {
    auto* gun = Box("Gun", {1.0f, 2.0f, 0.0f});
    gun->AddComponent<SpriteRenderer>();
    gun->AddComponent<PointerRecorder>();

    TestDriver::TapWorld({3.0f, -2.0f, 0.0f});  // nothing there
    // A tap needs two frames, one for the press and one for the release, so a stray event would
    // have shown up by now.
    engine.Step(2);
    EXPECT_TRUE(TakeEvents().empty());

    // The box spans x 0.5 to 1.5 and y 1.5 to 2.5.
    TestDriver::TapWorld({1.3f, 2.4f, 0.0f});  // inside the one-unit box
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Log{"Gun.Enter", "Gun.Down"}));  // the release comes a frame later
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Log{"Gun.Up", "Gun.Click"}));
    // -1 is the mouse's pointer id.
    EXPECT_EQ(eventSystem->PointerOver(-1), gun);  // the mouse stays over it

    // A finger enters on press and leaves when it lifts.
    TestDriver::TouchTap(Screen({0.8f, 1.8f, 0.0f}));
    engine.Step(2);
    // The finger gets its own Enter although the mouse is still over the gun: hovering is tracked
    // per pointer. No Exit comes from the mouse.
    EXPECT_EQ(TakeEvents(), (Log{"Gun.Enter", "Gun.Down", "Gun.Up", "Gun.Click", "Gun.Exit"}));
}

TEST_F(EventSystemTest, SwitchedOffItDeliversNothingWhileKeysStillPoll) {
    auto* gun = Box("Gun", {0.0f, 0.0f, 0.0f});
    gun->AddComponent<PointerRecorder>();
    eventSystem->SetEnabled(false);
    // The only event system is off, so there is no current one.
    EXPECT_EQ(EventSystem::Current(), nullptr);

    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    TestDriver::PressKey(BackKey);
    engine.Step();
    // Keys are read from the input snapshot and do not pass through the event system.
    EXPECT_TRUE(GetKeyDown(KeyCode::Escape));
    engine.Step(2);
    EXPECT_TRUE(TakeEvents().empty());

    eventSystem->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), eventSystem);
    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    // Exactly one click: the tap made while the system was off is not delivered late.
    EXPECT_EQ(TakeEvents(), (Log{"Gun.Enter", "Gun.Down", "Gun.Up", "Gun.Click"}));

    // Switching off while hovering says goodbye once, then stays silent.
    eventSystem->SetEnabled(false);
    // No frame is stepped between switching off and this check, so SetEnabled itself sends the
    // Exit.
    EXPECT_EQ(TakeEvents(), (Log{"Gun.Exit"}));
    TestDriver::MoveTo(Screen({3.0f, 3.0f, 0.0f}));
    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    engine.Step(3);
    EXPECT_TRUE(TakeEvents().empty());
}

// A screen-space stand-in for a canvas: everything in the lower half of the
// screen hits its panel.
class LowerHalfRaycaster : public IRaycaster {
public:
    explicit LowerHalfRaycaster(GameObject* panel) : panel_(panel) {}
    int Priority() const override { return UiRaycasterPriority; }
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        // Screen y counts up from the bottom and 960 is half of 1920, so smaller values lie in the
        // lower half.
        if (data.Position.Y < 960.0f) results.push_back({panel_, this, 0, 0.0f, {}});
    }

private:
    // Not owned; the panel has to outlive the raycaster's use.
    GameObject* panel_;
};

TEST_F(EventSystemTest, AHigherPriorityRaycasterStopsTheWorldHit) {
    auto* panel = GameObject::Create("Panel");
    panel->AddComponent<ClickRecorder>();
    auto ui = std::make_unique<LowerHalfRaycaster>(panel);
    RaycasterRegistry::Add(ui.get());
    auto* low = Box("Low", {0.0f, -2.0f, 0.0f});  // under the panel
    low->AddComponent<ClickRecorder>();
    auto* high = Box("High", {0.0f, 2.0f, 0.0f});  // above it
    high->AddComponent<ClickRecorder>();

    PointerEventData probe;
    probe.Position = Screen({0.0f, -2.0f, 0.0f});
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(probe, hits);
    // The world hit is still listed, behind the panel's. Only the first hit receives the tap,
    // which is why Low logs nothing below.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target, panel);
    EXPECT_EQ(hits[1].Target, low);

    TestDriver::TapWorld({0.0f, -2.0f, 0.0f});
    TestDriver::TapWorld({0.0f, 2.0f, 0.0f});
    // Two queued taps at two frames each.
    engine.Step(4);
    EXPECT_EQ(TakeEvents(), (Log{"Panel.Click", "High.Click"}));
    // The registry was given a raw pointer, so the entry is taken out before the unique_ptr frees
    // the raycaster.
    RaycasterRegistry::Remove(ui.get());
}

TEST_F(EventSystemTest, WorldHitsFavourTheHigherSortingOrderThenTheNearer) {
    auto* back = Box("Back", {0.0f, 0.0f, 1.0f});
    back->AddComponent<ClickRecorder>();
    auto* front = Box("Front", {0.0f, 0.0f, 5.0f});  // farther, but drawn on top
    front->AddComponent<SpriteRenderer>()->SetSortingOrder(2);
    front->AddComponent<ClickRecorder>();
    auto* near = Box("Near", {0.0f, 0.0f, -1.0f});
    near->AddComponent<ClickRecorder>();

    PointerEventData probe;
    probe.Position = Screen({0.0f, 0.0f, 0.0f});
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Target, front);
    EXPECT_EQ(hits[1].Target, near);
    EXPECT_EQ(hits[2].Target, back);
    // From the camera at z = -10, Near is 9 away, Back 11 and Front 15. Front still comes first
    // because sorting order is compared before distance.
    EXPECT_FLOAT_EQ(hits[1].Distance, 9.0f);
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitButNotWithinOneHandlersChildren) {
    auto* a = Box("A", {-2.0f, 0.0f, 0.0f});
    a->AddComponent<PointerRecorder>();
    auto* board = GameObject::Create("Board");
    board->AddComponent<PointerRecorder>();
    // The cells have no handlers of their own, so a hit on either one counts as the board. Moving
    // from one to the other therefore sends neither Exit nor Enter.
    Box("Cell1", {1.0f, 0.0f, 0.0f}, board->GetTransform());
    Box("Cell2", {2.0f, 0.0f, 0.0f}, board->GetTransform());

    const Vector3 path[] = {{-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}};
    for (const Vector3& point : path) {
        // One frame per stop, so that each position is seen; the last point is over nothing and
        // brings the final Exit.
        TestDriver::MoveTo(Screen(point));
        engine.Step();
    }
    EXPECT_EQ(TakeEvents(), (Log{"A.Enter", "A.Exit", "Board.Enter", "Board.Exit"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedObject) {
    auto* a = Box("A", {-2.0f, 0.0f, 0.0f});
    a->AddComponent<PointerRecorder>();
    auto* b = Box("B", {2.0f, 0.0f, 0.0f});
    b->AddComponent<PointerRecorder>();

    TestDriver::Press(Screen({-2.0f, 0.0f, 0.0f}));
    engine.Step();
    TestDriver::MoveTo(Screen({2.0f, 0.0f, 0.0f}));
    engine.Step();
    TestDriver::Release();
    engine.Step();
    // The release goes to A, which took the press, although the pointer is over B by then. Neither
    // gets a click.
    EXPECT_EQ(TakeEvents(), (Log{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up"}));

    // Leaving and coming back before the release still clicks.
    TestDriver::Press(Screen({2.0f, 0.0f, 0.0f}));
    // The mouse has been over B since the last release, so this press logs no new Enter.
    engine.Step();
    TestDriver::MoveTo(Screen({0.0f, 3.0f, 0.0f}));
    engine.Step();
    TestDriver::MoveTo(Screen({2.2f, 0.1f, 0.0f}));
    TestDriver::Release();
    engine.Step();
    // The return and the release fall in one frame, and Enter still comes before Up: the hover is
    // brought up to date before the release is judged.
    EXPECT_EQ(TakeEvents(), (Log{"B.Down", "B.Exit", "B.Enter", "B.Up", "B.Click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAnEnabledHandler) {
    auto* board = GameObject::Create("Board");
    board->AddComponent<ClickRecorder>();
    auto* column = GameObject::Create("Column", board->GetTransform());
    // Neither the cell nor the column handles clicks yet, so the search climbs two levels to the
    // board.
    auto* cell = Box("Cell", {0.0f, 0.0f, 0.0f}, column->GetTransform());

    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    EXPECT_EQ(TakeEvents(), (Log{"Board.Click"}));

    // The nearest handler takes it, and only that one: both of its handlers run.
    auto* own = cell->AddComponent<ClickRecorder>();
    column->AddComponent<ClickRecorder>();
    column->AddComponent<ClickRecorder>();
    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    EXPECT_EQ(TakeEvents(), (Log{"Cell.Click"}));
    own->SetEnabled(false);  // a disabled handler does not count
    TestDriver::TapWorld({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    // With the cell's handler off, the column is the nearest one. Both of its recorders run, and
    // the board above gets nothing.
    EXPECT_EQ(TakeEvents(), (Log{"Column.Click", "Column.Click"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesOverTheChildsClick) {
    auto* list = GameObject::Create("List");
    list->AddComponent<InputTests::DragRecorder>();
    // The item handles clicks only, so Enter and Down climb to the list while the click would stay
    // with the item.
    auto* item = Box("Item", {0.0f, 0.0f, 0.0f}, list->GetTransform());
    item->AddComponent<ClickRecorder>();
    // The drag threshold is in screen pixels, so the moves below are added to a screen position.
    const Vector2 start = Screen({0.0f, 0.0f, 0.0f});

    TestDriver::Press(start);
    engine.Step();
    TestDriver::MoveTo(start + Vector2(5.0f, 0.0f));  // under the 10-pixel threshold
    engine.Step();
    EXPECT_EQ(TakeEvents(), (Log{"List.Enter", "List.Down"}));
    // 30 pixels from the press is past the threshold: BeginDrag and the first Drag come in this
    // same frame, and the move to 40 brings the second Drag.
    TestDriver::MoveTo(start + Vector2(30.0f, 0.0f));
    engine.Step();
    TestDriver::MoveTo(start + Vector2(40.0f, 0.0f));
    engine.Step();
    TestDriver::Release();
    engine.Step();
    // The item under the finger never clicks: the list dragged.
    EXPECT_EQ(TakeEvents(), (Log{"List.BeginDrag", "List.Drag", "List.Drag", "List.Up", "List.EndDrag"}));
}

}  // namespace
}  // namespace EventSystemTest
