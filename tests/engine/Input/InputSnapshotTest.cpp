/*
 * Checks the per-frame input snapshot: keys, mouse buttons, touches, window events and device
 * orientation. Platform events go in through ScriptedBackend, which the engine pumps while it
 * steps, or through TestDriver; the results are read back with the polling functions or from
 * components that log their callbacks. A snapshot stays the same for its whole frame, so a change
 * made after a step shows only after the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/PlatformEvents.hpp"
#include "tests/engine/Input/InputTestSupport.hpp"

namespace InputSnapshotTest {
namespace {

using namespace Engine;
using namespace Engine::Input;
using Render::PlatformEvent;
using Render::PlatformEventType;

// A back end whose platform reports the events a test hands it.
class ScriptedBackend : public Render::HeadlessBackend {
public:
    ScriptedBackend() : HeadlessBackend(200, 400) {}
    std::vector<PlatformEvent> Next;
    // The list is emptied once handed over, so a later frame does not see the same events again.
    void PumpEvents(Render::EventQueue& queue) override {
        for (const auto& e : Next) queue.Push(e);
        Next.clear();
    }
};

PlatformEvent Key(PlatformEventType type, int key, bool repeat = false) {
    PlatformEvent e;
    e.Type = type;
    e.Key = key;
    e.Repeat = repeat;
    return e;
}

// The position is in frame pixels counted from the top. Button numbers start at 1 for the left
// button, as in SDL, while the polling functions start at 0.
PlatformEvent Mouse(PlatformEventType type, float x, float y, int button = 1) {
    PlatformEvent e;
    e.Type = type;
    e.X = x;
    e.Y = y;
    e.Button = button;
    return e;
}

PlatformEvent Window(PlatformEventType type) {
    PlatformEvent e;
    e.Type = type;
    return e;
}

// The defaulted comparison lets a test compare a whole vector of readings at once.
struct KeyReading {
    bool Down, Held, Up;
    bool operator==(const KeyReading&) const = default;
};

// Reads the back key in Update, as the screen manager does.
class BackKeyPoller : public Component {
public:
    std::vector<KeyReading> Readings;

protected:
    // One reading per Update, so the position in the list tells the frame.
    void Update() override { Readings.push_back({GetKeyDown(BackKey), GetKey(BackKey), GetKeyUp(BackKey)}); }
};

class LifecycleLog : public Component {
public:
    std::vector<std::string> Calls;

protected:
    void OnApplicationFocus(bool focused) override {
        Calls.push_back(focused ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationPause(bool paused) override {
        Calls.push_back(paused ? "Pause(true)" : "Pause(false)");
    }
};

class InputSnapshotTest : public InputTests::InputTest {
protected:
    // The world of MakeWorld is not built: these tests poll input and need neither a camera nor an
    // event system.
    void SetUp() override { Render::RenderSystem::Main().SetBackend(&backend); }
    // The backend is a member of this class and is already destroyed when the base fixture's
    // destructor resets the render system, so it is detached here.
    void TearDown() override { Render::RenderSystem::Main().SetBackend(nullptr); }

    // Called without events, this is a quiet frame in which the state can only age, such as Down
    // turning into held.
    void Frame(std::vector<PlatformEvent> events = {}) {
        backend.Next = std::move(events);
        engine.Step();
    }

    ScriptedBackend backend;
};

TEST_F(InputSnapshotTest, TheBackKeyIsSeenDownInOneFrameHeldUntilItsRelease) {
    auto* poller = GameObject::Create("Screens")->AddComponent<BackKeyPoller>();
    engine.Step();  // Update starts on a later frame than the component's creation
    // Drops whatever was read while starting up, so that the first entry belongs to the first
    // scripted event.
    poller->Readings.clear();

    Frame({Key(PlatformEventType::KeyDown, 27)});
    Frame({Key(PlatformEventType::KeyDown, 27, true)});  // a repeat is not a new press
    Frame({Key(PlatformEventType::KeyUp, 27)});
    Frame();
    TestDriver::PressKey(KeyCode::Escape);  // down and up in one frame
    Frame();
    // In the last reading Down and Up are both true while held is false: a press and release
    // within one frame is not lost, and held gives the state at the end.
    EXPECT_EQ(poller->Readings, (std::vector<KeyReading>{{true, true, false},
                                                         {false, true, false},
                                                         {false, false, true},
                                                         {false, false, false},
                                                         {true, false, true}}));
    EXPECT_FALSE(GetKeyDown(KeyCode::Return));
}

TEST_F(InputSnapshotTest, PlatformPointerIsTurnedToScreenPixelsAndEachButtonChangeGetsItsFrame) {
    // Two events after the press change a button as well. A frame stops taking events after one
    // button change, so the rest wait: the release is seen in the second frame, the move and the
    // other button in the third.
    Frame({Mouse(PlatformEventType::MouseDown, 20.0f, 30.0f), Mouse(PlatformEventType::MouseUp, 25.0f, 30.0f),
           Mouse(PlatformEventType::MouseMove, 30.0f, 0.0f),
           Mouse(PlatformEventType::MouseDown, 40.0f, 0.0f, 3)});
    EXPECT_EQ(MousePosition(), Vector2(20.0f, 370.0f));  // frame y 30 of 400 is 370 up from the bottom
    EXPECT_TRUE(MousePresent());
    EXPECT_TRUE(GetMouseButtonDown(0));
    EXPECT_TRUE(GetMouseButton(0));
    EXPECT_FALSE(GetMouseButtonUp(0));

    Frame();
    EXPECT_FALSE(GetMouseButtonDown(0));
    EXPECT_TRUE(GetMouseButtonUp(0));
    EXPECT_FALSE(GetMouseButton(0));
    // The move to x 30 came after the release and is not applied yet.
    EXPECT_EQ(MousePosition(), Vector2(25.0f, 370.0f));  // released where it happened
    EXPECT_FALSE(GetMouseButton(1));

    Frame();
    EXPECT_FALSE(GetMouseButtonUp(0));
    EXPECT_TRUE(GetMouseButtonDown(1));  // SDL's button 3 is the secondary button
    EXPECT_EQ(MousePosition(), Vector2(40.0f, 400.0f));
}

TEST_F(InputSnapshotTest, TouchesCarryPhasesDeltasAndTheLowestFreeFingerId) {
    // 7 is the platform's finger number; the snapshot gives out its own ids, starting at 0.
    TestDriver::TouchDown({10.0f, 10.0f}, 7);
    Frame();
    ASSERT_EQ(TouchCount(), 1);
    EXPECT_EQ(GetTouch(0).FingerId, 0);
    EXPECT_EQ(GetTouch(0).Phase, TouchPhase::Began);

    TestDriver::TouchMove({15.0f, 12.0f}, 7);
    TestDriver::TouchDown({50.0f, 50.0f}, 9);
    Frame();
    ASSERT_EQ(TouchCount(), 2);
    EXPECT_EQ(GetTouch(0).Phase, TouchPhase::Moved);
    // The change since the previous frame: 15 - 10 = 5 and 12 - 10 = 2.
    EXPECT_EQ(GetTouch(0).DeltaPosition, Vector2(5.0f, 2.0f));
    EXPECT_EQ(GetTouch(1).FingerId, 1);
    EXPECT_EQ(GetTouch(1).Phase, TouchPhase::Began);

    TestDriver::TouchUp({15.0f, 12.0f}, 7);
    Frame();
    // A lifted finger stays in the list for one frame, so that its end can be read.
    EXPECT_EQ(GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(GetTouch(1).Phase, TouchPhase::Stationary);

    TestDriver::TouchDown({80.0f, 80.0f}, 11);
    Frame();
    ASSERT_EQ(TouchCount(), 2);  // the ended touch is gone
    // Id 0 became free with the first finger, while the second still holds 1. The new touch is
    // last in the list all the same: index and id are separate things.
    EXPECT_EQ(GetTouch(1).FingerId, 0);
    EXPECT_EQ(TouchPhaseName(GetTouch(1).Phase), "Began");
    EXPECT_THROW(GetTouch(2), IndexOutOfRangeException);
    // Touches alone do not count as a mouse.
    EXPECT_FALSE(MousePresent());
}

TEST_F(InputSnapshotTest, WindowEventsBecomeLaunchMinimiseAndRestoreNotifications) {
    auto* app = GameObject::Create("App")->AddComponent<LifecycleLog>();
    // This touch is still down when the window is minimised, which gives the snapshot something to
    // cancel.
    TestDriver::TouchDown({10.0f, 10.0f});
    Frame();
    EXPECT_EQ(app->Calls, (std::vector<std::string>{"Focus(true)"}));

    Frame({Window(PlatformEventType::WindowMinimized), Window(PlatformEventType::FocusLost)});
    ASSERT_EQ(TouchCount(), 1);
    EXPECT_EQ(GetTouch(0).Phase, TouchPhase::Cancelled);  // the player left mid-touch
    Frame({Window(PlatformEventType::WindowRestored), Window(PlatformEventType::FocusGained)});
    Frame();
    EXPECT_EQ(TouchCount(), 0);
    // Leaving reports the lost focus before the pause, although the minimise event was queued
    // first. Coming back ends the pause before the focus returns.
    EXPECT_EQ(app->Calls, (std::vector<std::string>{"Focus(true)", "Focus(false)", "Pause(true)",
                                                    "Pause(false)", "Focus(true)"}));
}

TEST_F(InputSnapshotTest, DeviceOrientationFollowsTheDisplayUnlessAStandInIsSet) {
    Render::Display::SetOrientation(Render::ScreenOrientation::LandscapeLeft);
    Frame();
    EXPECT_EQ(GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);
    InputSystem::SetDeviceOrientation(DeviceOrientation::FaceUp);
    EXPECT_EQ(GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);  // the snapshot holds for the frame
    Frame();
    EXPECT_EQ(DeviceOrientationName(GetDeviceOrientation()), "FaceUp");
    InputSystem::SetDeviceOrientation(std::nullopt);
    Frame();
    EXPECT_EQ(GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);
}

// A plain TEST, because the InputTest fixture resets the input itself and would hide what a new
// engine does on its own.
TEST(InputReset, ANewTestEngineStartsInputAsAFreshProcessDoes) {
    {
        Testing::HeadlessEngine engine;
        InputSystem::SetDeviceOrientation(DeviceOrientation::FaceUp);
        // The key is never released, so it is still held when this engine is destroyed.
        TestDriver::KeyDown(BackKey);
        engine.Step(3);
        ASSERT_TRUE(GetKey(BackKey));
        ASSERT_EQ(GetDeviceOrientation(), DeviceOrientation::FaceUp);
    }
    Testing::HeadlessEngine engine;
    auto* app = GameObject::Create("App")->AddComponent<LifecycleLog>();
    engine.Step();
    EXPECT_TRUE(app->Calls.empty());  // no launch focus from input nobody has read yet
    // This is the first read since the new engine began. It finds no snapshot, and it is what
    // makes the next step take one.
    EXPECT_FALSE(GetKey(BackKey));
    EXPECT_EQ(SnapshotFrame(), -1);
    engine.Step();  // read once, it takes its snapshot and sends the launch focus
    EXPECT_EQ(app->Calls, std::vector<std::string>{"Focus(true)"});
    EXPECT_EQ(SnapshotFrame(), Time::FrameCount());
    EXPECT_NE(GetDeviceOrientation(), DeviceOrientation::FaceUp);
}

}  // namespace
}  // namespace InputSnapshotTest
