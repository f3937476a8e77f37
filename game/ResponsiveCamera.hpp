#pragma once
// Keeps a portrait 9:16 design fully visible on narrower screens: the camera's
// orthographic size grows so that the design's width fits, and never goes
// below the size the camera was made with. Optionally fits an edge collider of
// the same object to the screen border. Both follow every screen-size change.
//
// Every change is computed from the size the camera had when the component
// was created, so a run of changes (a window being resized) cannot enlarge
// the view again and again.
#include "engine/Input/EdgeCollider2D.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Scene/Ref.hpp"

namespace Velmora::Tappel {

class ResponsiveCamera : public Engine::Component {
public:
    // Width over height of the design.
    static constexpr float DesignAspect = 0.5625f;

    // Set on the object: fit the edge collider of this object to the screen.
    bool _autoAddCameraEdgeCollider = false;

    // The orthographic size becomes the larger of currentSize and the size
    // that shows the design's full width at the camera's aspect.
    void UpdateCamSize(float currentSize);
    // The collider's points become the screen corners, through the camera, in
    // a closed line along the border (in the collider object's own space).
    void CreateEdgeCollider();

    float DesignSize() const { return designSize_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> cam_;
    int lastScreenWidth_ = 0;
    int lastScreenHeight_ = 0;
    Engine::Ref<Engine::EdgeCollider2D> edgeCollider2D_;
    float designSize_ = 0.0f;
};

}  // namespace Velmora::Tappel
