/*
 * Keeps the application's focus, pause, launch and minimise flags and forwards changes to the
 * scene runtime; quitting and frame rate go to the frame loop and Time. The window calls act only
 * when their flag changes, so repeated events send nothing.
 */
#include "engine/Scene/Application.hpp"

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {
namespace {

struct ApplicationState {
    bool focused = false;
    bool paused = false;
    bool launched = false;
    bool minimized = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

void Application::Quit() {
    PlayerLoop::Main().RequestQuit();
}

bool Application::IsPlaying() {
    return PlayerLoop::Main().IsPlaying();
}

int Application::TargetFrameRate() {
    return Time::TargetFrameRate();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Time::SetTargetFrameRate(framesPerSecond);
}

void Application::NotifyFocus(bool focused) {
    // Stored before the broadcast, so a component that asks IsFocused inside its callback reads
    // the new value; NotifyPause does the same.
    State().focused = focused;
    Detail::SceneRuntime::Get().NotifyFocus(focused);
}

void Application::NotifyPause(bool paused) {
    State().paused = paused;
    Detail::SceneRuntime::Get().NotifyPause(paused);
}

bool Application::IsFocused() {
    return State().focused;
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::WindowLaunched() {
    if (State().launched) return;
    State().launched = true;
    NotifyFocus(true);
}

void Application::WindowMinimized() {
    if (State().minimized) return;
    State().minimized = true;
    NotifyFocus(false);
    NotifyPause(true);
}

void Application::WindowRestored() {
    // Undoes WindowMinimized in reverse order, so components are unpaused before they regain
    // focus.
    if (!State().minimized) return;
    State().minimized = false;
    NotifyPause(false);
    NotifyFocus(true);
}

void Application::ResetForTests() {
    // Clears the flags without notifying components; WindowLaunched can then send focus again.
    State() = ApplicationState{};
}

}  // namespace Engine
