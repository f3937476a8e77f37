#pragma once
// What the platform reported during a frame: quit, window state, pointer,
// touch and key events, in arrival order. The window back end fills the main
// queue once per frame (it starts empty each frame); the input layer and the
// application lifecycle read it. Tests may push events of their own.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Render {

enum class PlatformEventType {
    Quit,
    WindowMinimized,
    WindowRestored,
    WindowResized,
    FocusGained,
    FocusLost,
    MouseDown,
    MouseUp,
    MouseMove,
    TouchDown,
    TouchUp,
    TouchMove,
    KeyDown,
    KeyUp,
};

std::string_view PlatformEventTypeName(PlatformEventType type);

struct PlatformEvent {
    PlatformEventType Type = PlatformEventType::Quit;
    // Pointer and touch position in frame pixels (origin top-left, y down).
    float X = 0.0f;
    float Y = 0.0f;
    // Mouse button: 1 left, 2 middle, 3 right.
    int Button = 0;
    // Touch finger id.
    std::int64_t Finger = 0;
    // Mouse events that SDL made up from a touch.
    bool FromTouch = false;
    // SDL key code (Escape and the device back key are 27).
    int Key = 0;
    bool Repeat = false;
    // New size of a resized window, in frame pixels.
    int Width = 0;
    int Height = 0;
};

class EventQueue {
public:
    static EventQueue& Main();

    void Push(const PlatformEvent& event) { events_.push_back(event); }
    const std::vector<PlatformEvent>& Events() const { return events_; }
    bool Contains(PlatformEventType type) const;
    void Clear() { events_.clear(); }

private:
    std::vector<PlatformEvent> events_;
};

}  // namespace Engine::Render
