#pragma once
// The component on each scene's UI canvas naming its three roots: shown
// screens, parked (closed) views, and overlay popups and flying effects. A
// root left empty is the component's own transform.
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Scene/Transform.hpp"

namespace Engine {
class Camera;
}

namespace Tarnwell::Scripts::UIModule {

class RootUICanvas : public Engine::Component {
public:
    Engine::Transform* RootUIShowTransform() const { return rootUIShowTransform.Get(); }
    Engine::Transform* RootUIClosedTransform() const { return rootUIClosedTransform.Get(); }
    Engine::Transform* RootUIOverlayTransform() const { return rootUIOverlayTransform.Get(); }
    Engine::Component* UICamera() const { return uiCamera.Get(); }

    // Set in the scene (before the component's object is activated).
    Engine::Ref<Engine::Transform> rootUIShowTransform;
    Engine::Ref<Engine::Transform> rootUIClosedTransform;
    Engine::Ref<Engine::Transform> rootUIOverlayTransform;
    Engine::Ref<Engine::Component> uiCamera;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
};

}  // namespace Tarnwell::Scripts::UIModule
