/*
 * Turns scripted player actions into input events and feeds them to the queue that the frame
 * snapshot reads. The public calls end in one of three helpers, for pointers, keys and the window,
 * which first make sure the input system is registered and then feed a single event. Nothing is
 * dispatched here: effects show only once frames are stepped. The sole state kept is the last
 * scripted mouse position.
 */
#include "engine/Input/TestDriver.hpp"

#include "engine/Core/Errors.hpp"
#include "engine/Input/InputFeed.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Render/Camera.hpp"

namespace Engine::Input {
namespace {

using Detail::InputEvent;
using Detail::InputEventKind;

// Written by the scripted mouse events below and read by the Release that takes no point; the
// platform's own mouse does not change it.
Vector2& LastMouse() {
    static Vector2 position;
    return position;
}

void Pointer(InputEventKind kind, Vector2 position, int finger = 0) {
    InputSystem::EnsureRegistered();
    InputEvent event;
    event.Kind = kind;
    event.Position = position;
    event.Finger = finger;
    Detail::Feed(event);
    // Touches leave the remembered mouse position alone, so a finger's movement cannot shift where
    // a later Release() lands.
    if (kind == InputEventKind::MouseDown || kind == InputEventKind::MouseUp ||
        kind == InputEventKind::MouseMove)
        LastMouse() = position;
}

void Key(InputEventKind kind, KeyCode key) {
    InputSystem::EnsureRegistered();
    InputEvent event;
    event.Kind = kind;
    event.Key = static_cast<int>(key);
    Detail::Feed(event);
}

void Window(InputEventKind kind) {
    InputSystem::EnsureRegistered();
    InputEvent event;
    event.Kind = kind;
    Detail::Feed(event);
}

}  // namespace

// Both events are queued at once; the snapshot is what spreads them over two frames.
void TestDriver::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

// The world point is converted now, so camera movement before the next frame does not shift the
// tap.
void TestDriver::TapWorld(Vector3 worldPoint) {
    Tap(WorldToScreen(worldPoint));
}

void TestDriver::Press(Vector2 screenPoint) {
    // The move goes first, so the pointer is already at the point when the button goes down.
    Pointer(InputEventKind::MouseMove, screenPoint);
    Pointer(InputEventKind::MouseDown, screenPoint);
}

void TestDriver::MoveTo(Vector2 screenPoint) {
    Pointer(InputEventKind::MouseMove, screenPoint);
}

void TestDriver::Release() {
    Release(LastMouse());
}

void TestDriver::Release(Vector2 screenPoint) {
    Pointer(InputEventKind::MouseUp, screenPoint);
}

void TestDriver::TouchTap(Vector2 screenPoint, int finger) {
    TouchDown(screenPoint, finger);
    TouchUp(screenPoint, finger);
}

void TestDriver::TouchDown(Vector2 screenPoint, int finger) {
    Pointer(InputEventKind::TouchDown, screenPoint, finger);
}

void TestDriver::TouchMove(Vector2 screenPoint, int finger) {
    Pointer(InputEventKind::TouchMove, screenPoint, finger);
}

void TestDriver::TouchUp(Vector2 screenPoint, int finger) {
    Pointer(InputEventKind::TouchUp, screenPoint, finger);
}

void TestDriver::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void TestDriver::KeyDown(KeyCode key) {
    Key(InputEventKind::KeyDown, key);
}

void TestDriver::KeyUp(KeyCode key) {
    Key(InputEventKind::KeyUp, key);
}

void TestDriver::Minimize() {
    Window(InputEventKind::WindowMinimized);
}

void TestDriver::Restore() {
    Window(InputEventKind::WindowRestored);
}

Vector2 TestDriver::WorldToScreen(Vector3 worldPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) throw InvalidOperationException("There is no camera to see the world point through.");
    return camera->WorldToScreenPoint(worldPoint).XY();
}

}  // namespace Engine::Input
