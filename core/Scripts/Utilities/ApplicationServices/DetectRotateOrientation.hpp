#pragma once
// Publishes the device orientation as an observable value: a routine looks at
// it every 0.1 s of game time and writes each change to the console.
#include <memory>

#include "engine/Async/Task.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Scene/Component.hpp"

namespace Tarnwell::Scripts::Utilities {

class DetectRotateOrientation : public Engine::Component {
public:
    static constexpr double CheckIntervalSeconds = 0.1;

    // The last orientation seen; created with the one current at creation.
    // Subscribers may also set it.
    std::shared_ptr<Engine::Rx::ReactiveProperty<Engine::Input::DeviceOrientation>> state;
    // True from creation until the component is destroyed.
    bool isAlive = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Async::Task<> Watch();
};

}  // namespace Tarnwell::Scripts::Utilities
