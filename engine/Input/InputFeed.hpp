#pragma once
// Inside the input layer: the events the snapshot is built from, already in
// screen pixels (origin lower-left, y up). The platform's events are turned
// into these each frame; the test driver adds its script through Feed.
#include <cstdint>

#include "engine/Math/Vector2.hpp"

namespace Engine::Input::Detail {

enum class InputEventKind : std::uint8_t {
    MouseDown,
    MouseUp,
    MouseMove,
    TouchDown,
    TouchUp,
    TouchMove,
    KeyDown,
    KeyUp,
    WindowMinimized,
    WindowRestored,
};

struct InputEvent {
    InputEventKind Kind = InputEventKind::MouseMove;
    Vector2 Position;
    int Button = 0;  // 0 primary, 1 secondary, 2 middle
    std::int64_t Finger = 0;
    bool FromTouch = false;  // a mouse event made up from a touch
    int Key = 0;
    bool Repeat = false;

    bool IsPointer() const { return Kind <= InputEventKind::TouchMove; }
};

// Taken into the next frame's snapshot, after that frame's platform events.
void Feed(const InputEvent& event);

// The mouse's last event was made up from a touch (the event system then
// leaves the mouse to the touch it mirrors).
bool MouseFromTouch();

}  // namespace Engine::Input::Detail
