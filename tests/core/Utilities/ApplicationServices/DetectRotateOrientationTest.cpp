#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Scripts/Utilities/ApplicationServices/DetectRotateOrientation.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace DetectRotateOrientationTest {
namespace {

using Engine::Input::DeviceOrientation;
using Engine::Input::InputSystem;
using Tarnwell::Scripts::Utilities::DetectRotateOrientation;

TEST(DetectRotateOrientation, AChangeIsSeenOnceAndWrittenOnce) {
    Engine::Testing::HeadlessEngine engine;
    InputSystem::ResetForTests();  // no orientation left over from an earlier frame
    InputSystem::SetDeviceOrientation(DeviceOrientation::Portrait);
    auto* watcher = Engine::GameObject::Create("Orientation")->AddComponent<DetectRotateOrientation>();
    EXPECT_TRUE(watcher->isAlive);
    std::vector<DeviceOrientation> seen;
    auto subscription = watcher->state->Subscribe([&](DeviceOrientation o) { seen.push_back(o); });

    InputSystem::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    Engine::Render::Display::SetOrientation(Engine::Render::ScreenOrientation::LandscapeLeft);
    engine.Step(12, 0.05);  // 0.6 s: several checks, one change
    EXPECT_EQ(seen, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait,
                                                    DeviceOrientation::LandscapeLeft}));
    EXPECT_EQ(engine.Console().Messages(),
              (std::vector<std::string>{
                  "Start Detect Orientation",
                  "Change Device Orientation = LandscapeLeft Screen Orientation = LandscapeLeft"}));

    subscription->Dispose();
    Engine::Object::Destroy(watcher->GetGameObject());
    engine.Step();
    InputSystem::SetDeviceOrientation(DeviceOrientation::Portrait);  // the routine ended with its component
    engine.Step(5, 0.1);
    EXPECT_EQ(engine.Console().Messages().size(), 2u);
    InputSystem::ResetForTests();
    Engine::Render::Display::ResetForTests();
}

}  // namespace
}  // namespace DetectRotateOrientationTest
