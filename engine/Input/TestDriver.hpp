#pragma once
// A scripted player for tests and tools: what it is told goes into the next
// frame's input snapshot, after that frame's platform events, through the same
// path as the platform's own input (snapshot, then the event system). SDL is
// not involved, so it works headless.
//
//     TestDriver::TapWorld(gun->GetTransform()->Position());
//     engine.Step(2);   // press in the first frame, release (and click) in the second
//
// Positions are screen pixels, origin lower-left, y up. Each press and each
// release gets a frame of its own (see InputSnapshot.hpp), so a tap takes two frames
// and several taps queue up, two frames each. Key presses take one frame.
#include "engine/Input/KeyCode.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"

namespace Engine::Input {

class TestDriver {
public:
    // The mouse's primary button, as a desktop player uses it.
    static void Tap(Vector2 screenPoint);
    // A tap where the main camera shows the world point; throws
    // InvalidOperationException when there is no camera.
    static void TapWorld(Vector3 worldPoint);
    static void Press(Vector2 screenPoint);
    static void MoveTo(Vector2 screenPoint);
    // Where the mouse last was.
    static void Release();
    static void Release(Vector2 screenPoint);

    // A finger of a touch screen; finger numbers are the test's own (the
    // snapshot gives each touch the lowest free FingerId).
    static void TouchTap(Vector2 screenPoint, int finger = 0);
    static void TouchDown(Vector2 screenPoint, int finger = 0);
    static void TouchMove(Vector2 screenPoint, int finger = 0);
    static void TouchUp(Vector2 screenPoint, int finger = 0);

    // Down and up within the next frame: GetKeyDown and GetKeyUp in it.
    static void PressKey(KeyCode key);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    // The window goes to the background and comes back.
    static void Minimize();
    static void Restore();

    // The main camera's screen point for a world point; throws
    // InvalidOperationException when there is no camera.
    static Vector2 WorldToScreen(Vector3 worldPoint);
};

}  // namespace Engine::Input
