#pragma once
// Turns the listed objects about z with the device orientation reported by an
// orientation watcher: upside-down portrait 180 degrees, landscape left -90,
// landscape right 90, anything else 0; each turn tweens over 0.5 s the
// shortest way, keeping the objects' x and y angles.
#include <vector>

#include "core/Scripts/Utilities/ApplicationServices/DetectRotateOrientation.hpp"
#include "engine/Rx/Disposable.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::UIModule {

class RotateUIFollowOrientation : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> listObjects;
    Engine::Ref<Utilities::DetectRotateOrientation> detectRotateOrientation;

    RotateUIFollowOrientation() = default;
    RotateUIFollowOrientation(const RotateUIFollowOrientation& other);

    // Sets the watcher's orientation, which turns the objects.
    void RotateScreen(Engine::Input::DeviceOrientation orientation);
    void OnChangeOrientation(Engine::Input::DeviceOrientation orientation);

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Rx::DisposablePtr subscription_;
};

}  // namespace Tarnwell::Scripts::UIModule
