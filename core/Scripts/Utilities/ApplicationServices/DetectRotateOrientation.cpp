/*
 * Polls the input system for the device orientation and copies changes into an observable
 * property. Awake prepares the property and starts the routine; OnDestroy clears the flag that its
 * loop tests.
 */
#include "core/Scripts/Utilities/ApplicationServices/DetectRotateOrientation.hpp"

#include <string>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::Utilities {

void DetectRotateOrientation::Awake() {
    isAlive = true;
    // Has to exist before Watch runs, which uses it without a null check.
    state = Engine::Rx::MakeReactiveProperty(Engine::Input::GetDeviceOrientation());
    StartRoutine([this] { return Watch(); });
}

void DetectRotateOrientation::OnDestroy() {
    isAlive = false;
}

Engine::Async::Task<> DetectRotateOrientation::Watch() {
    Engine::Console::Log("Start Detect Orientation");
    while (isAlive) {
        const Engine::Input::DeviceOrientation current = Engine::Input::GetDeviceOrientation();
        // The comparison is with the property, not a private copy, so a value set by a subscriber
        // is replaced at the next look if the device disagrees.
        if (current != state->Value()) {
            state->SetValue(current);
            Engine::Console::Log(
                "Change Device Orientation = " + std::string(Engine::Input::DeviceOrientationName(current)) +
                " Screen Orientation = " +
                std::string(Engine::Render::ScreenOrientationName(Engine::Render::Display::Orientation())));
        }
        co_await Engine::Async::Delay(CheckIntervalSeconds);
    }
}

}  // namespace Tarnwell::Scripts::Utilities
