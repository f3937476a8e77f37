#pragma once
// The world's raycaster: finds the 2-D colliders under the pointer, seen
// through the camera on its own object or, when it has none, the main camera.
// Put it on the main camera (or any active object) so that taps reach world
// objects; it takes part while enabled.
//
// Hits (one per game object) are ordered topmost first: by the sorting order
// of a sprite renderer on the collider's object (higher on top, 0 without
// one; SortingRank is its negation), then by distance in front of the camera
// (nearer on top), then in the order the colliders were enabled. A hit's
// WorldPosition is the pointer's world point at the collider's z.
#include <vector>

#include "engine/Input/PointerEvents.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {
class Camera;
}

namespace Engine::Input {

class Physics2DRaycaster : public Component, public IRaycaster {
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& other) : Component(other) {}
    ~Physics2DRaycaster() override;

    int Priority() const override { return WorldRaycasterPriority; }
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    // The camera it looks through; null when there is none.
    Camera* EventCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::Input
