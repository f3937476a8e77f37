#include "core/Scripts/Utilities/ApplicationServices/DetectRotateOrientation.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::Utilities {

std::shared_ptr<IDeviceOrientationSource>& DetectRotateOrientation::Source() {
    static std::shared_ptr<IDeviceOrientationSource> source;
    return source;
}

void DetectRotateOrientation::SetOrientationSource(std::shared_ptr<IDeviceOrientationSource> source) {
    Source() = std::move(source);
}

DeviceOrientation DetectRotateOrientation::CurrentDeviceOrientation() {
    const auto& source = Source();
    return source ? source->Current() : DeviceOrientation::Unknown;
}

void DetectRotateOrientation::Awake() {
    isAlive = true;
    state = Engine::Rx::MakeReactiveProperty(CurrentDeviceOrientation());
    StartRoutine([this] { return Watch(); });
}

void DetectRotateOrientation::OnDestroy() {
    isAlive = false;
}

Engine::Async::Task<> DetectRotateOrientation::Watch() {
    Engine::Console::Log("Start Detect Orientation");
    while (isAlive) {
        const DeviceOrientation current = CurrentDeviceOrientation();
        if (current != state->Value()) {
            state->SetValue(current);
            Engine::Console::Log(
                "Change Device Orientation = " + Engine::EnumInfo<DeviceOrientation>::ToString(current) +
                " Screen Orientation = " +
                std::string(Engine::Render::ScreenOrientationName(Engine::Render::Display::Orientation())));
        }
        co_await Engine::Async::Delay(CheckIntervalSeconds);
    }
}

}  // namespace Tarnwell::Scripts::Utilities
