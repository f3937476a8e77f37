#pragma once
// What the player does, read as one snapshot per frame.
//
// The snapshot is taken at the start of every frame (FramePhase::PlatformEvents,
// right after RenderSystem::PumpEvents) from the platform's events and the
// test driver's script; every read within the frame sees the same state.
// Positions are screen pixels with the origin at the lower-left corner (y up);
// the platform's frame pixels (top-left, y down) are turned over on the way in.
//
//     if (Engine::Input::GetKeyDown(Engine::Input::BackKey)) CloseTopScreen();
//     for (const auto& touch : Engine::Input::Touches()) ...
//     if (Engine::Input::GetMouseButtonDown(0)) ...
//
// Each press and release gets a frame of its own. The mouse takes at most one
// button change per frame: the mouse events after it wait for the next frame
// (so a release is seen where it happened). A touch that ends in the frame it
// began ends in the next one, and a finger that lands again after ending
// lands in the next one; other fingers may land or lift together. So a touch
// is seen as Began in one frame and Ended in a later one, and a click is a
// down frame and then an up frame. Keys are not held back: a key pressed and
// released within one frame reports both GetKeyDown and GetKeyUp in it.
//
// Minimising the window cancels the touches in progress. The same system maps
// the window's events to the application's notifications: the first frame
// sends the launch focus (Application::WindowLaunched), a minimise
// Application::WindowMinimized and a restore Application::WindowRestored.
// Quit requests are the render system's.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Input/KeyCode.hpp"
#include "engine/Math/Vector2.hpp"

namespace Engine::Input {

// Stable names and values, as stored and logged.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };
std::string_view TouchPhaseName(TouchPhase phase);

struct Touch {
    // 0, 1, ...: the lowest number no other current touch has.
    int FingerId = 0;
    Vector2 Position;
    // Movement since the last frame (zero in the frame it began).
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

// Stable names and values, as stored and logged.
enum class DeviceOrientation : std::uint8_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};
std::string_view DeviceOrientationName(DeviceOrientation orientation);

// Keys: went down this frame (repeats do not count), held at the frame's end,
// went up this frame.
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
// Any key went down this frame.
bool AnyKeyDown();

// The touches of this frame in the order they began, ended and cancelled ones
// included (they are gone in the next frame).
const std::vector<Touch>& Touches();
int TouchCount();
// Throws IndexOutOfRangeException outside [0, TouchCount()).
const Touch& GetTouch(int index);

// Mouse buttons: 0 primary, 1 secondary, 2 middle (other numbers answer
// false). A touch screen's mouse, made up from the first touch, counts too.
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
// Where the mouse pointer last was.
Vector2 MousePosition();
// A mouse has reported anything since start (a touch-made one does not count).
bool MousePresent();

// The device's orientation: the stand-in's value when one is set, else the
// display's screen orientation.
DeviceOrientation GetDeviceOrientation();

// The frame the current snapshot belongs to (Time::FrameCount), -1 before the first.
std::int64_t SnapshotFrame();

class InputSystem {
public:
    // Registers "Input.Frame" (snapshot, window notifications, then the
    // current event system's pointer dispatch) in FramePhase::PlatformEvents.
    // Any read of the input registers it too; the app calls this at start so
    // the first frame already has its snapshot.
    static void EnsureRegistered();

    // The stand-in for a device's orientation sensor; nullopt follows the display again.
    static void SetDeviceOrientation(std::optional<DeviceOrientation> orientation);

    // As before the first read: empty snapshot, no held keys, buttons or
    // touches, no script, no orientation stand-in, and out of the frame loop
    // until input is read (or EnsureRegistered called) again.
    static void ResetForTests();
};

}  // namespace Engine::Input
