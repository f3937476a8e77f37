#pragma once
// Keeps one base camera and the ordered list of the application's other
// cameras: the stacker marked as base registers itself and collects the
// others by `orderInCameraStack`; a non-base stacker enabled later joins the
// base's list. The list is kept in order; no camera is changed by it.
#include <vector>

#include "engine/Render/Camera.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::UIModule {

class CameraStacker : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> curCamera;
    bool isBaseCameraStack = false;
    int orderInCameraStack = 0;

    // The current base, or null.
    static CameraStacker* BaseCamera() { return baseCamera_.Get(); }
    // The other stackers, ordered by orderInCameraStack.
    static std::vector<Engine::Ref<CameraStacker>>& CameraStackers();
    // Forgets the base and the list.
    static void ResetForTests();

    // Base only (else InvalidOperationException): collects the active
    // stackers of the loaded scenes and stores them when they changed.
    void UpdateCameraStack();
    // Base only: adds a stacker to the list, keeping it ordered.
    void AddToCameraStack(CameraStacker* stacker);

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCameraStackInternal();
    void RequireBase() const;

    static Engine::Ref<CameraStacker> baseCamera_;
};

}  // namespace Tarnwell::Scripts::UIModule
