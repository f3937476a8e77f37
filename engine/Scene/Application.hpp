#pragma once
// The running application: quit, the is-playing flag, the target frame rate,
// and the focus, pause and quit notifications that reach every enabled and
// active component.
//
// The window layer maps its events through WindowLaunched, WindowMinimized
// and WindowRestored: one focus(true) at launch (no loss before it); minimising
// sends focus(false) then pause(true); restoring sends pause(false) then
// focus(true). A repeated minimise or a restore without a minimise sends
// nothing. Quit notifications (OnApplicationQuit) run once, in the shutdown
// stage QuitNotifications, after the last frame.
namespace Engine {

class Application {
public:
    // The frame loop ends after the current frame; then the shutdown stages run.
    static void Quit();
    // True from start until shutdown.
    static bool IsPlaying();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // OnApplicationFocus(focused) / OnApplicationPause(paused) to every enabled
    // and active component, inside the call.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static bool IsFocused();
    static bool IsPaused();

    static void WindowLaunched();
    static void WindowMinimized();
    static void WindowRestored();

    // Back to the start state (not focused, not paused, not launched).
    static void ResetForTests();
};

}  // namespace Engine
