/*
 * Turns a pointer position into a ranked list of the 2-D colliders beneath it. Being enabled keeps
 * the object in the shared raycaster registry, and disabling or destroying it takes it out again.
 * Raycast finds a camera, tests the enabled colliders against one world point, reduces the matches
 * to one per game object, sorts them and adds them to the caller's list.
 */
#include "engine/Input/Physics2DRaycaster.hpp"

#include <algorithm>
#include <climits>

#include "engine/Input/Collider2D.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Render/SpriteRenderer.hpp"

namespace Engine::Input {

// The registry stores raw pointers, so a destroyed raycaster must not stay in it. Removing one
// that OnDisable already took out does nothing.
Physics2DRaycaster::~Physics2DRaycaster() {
    RaycasterRegistry::Remove(this);
}

void Physics2DRaycaster::OnEnable() {
    RaycasterRegistry::Add(this);
}

void Physics2DRaycaster::OnDisable() {
    RaycasterRegistry::Remove(this);
}

Camera* Physics2DRaycaster::EventCamera() const {
    // A camera on this object that is disabled or inactive is passed over for the main one.
    if (Camera* own = GetComponent<Camera>(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorldPoint({eventData.Position.X, eventData.Position.Y, 0.0f});
    std::vector<RaycastResult> hits;
    for (const Collider2D* collider : Engine::Detail::EnabledColliders2D()) {
        if (!collider->OverlapPoint(world.XY())) continue;
        GameObject* object = collider->GetGameObject();
        const float z = collider->GetTransform()->Position().Z;
        RaycastResult hit;
        hit.Target = object;
        hit.Module = this;
        const SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>();
        // Negated, so a higher sorting order ranks first; INT_MIN has no negation.
        hit.SortingRank = sprite ? -std::max(sprite->SortingOrder(), INT_MIN + 1) : 0;
        hit.Distance = camera->WorldToScreenPoint({world.X, world.Y, z}).Z;
        hit.WorldPosition = {world.X, world.Y, z};
        const auto same = std::find_if(hits.begin(), hits.end(),
                                       [object](const RaycastResult& r) { return r.Target == object; });
        // Only a strictly better hit replaces the object's earlier one, so on a tie the first
        // collider tested stays.
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.SortingRank < same->SortingRank ||
                   (hit.SortingRank == same->SortingRank && hit.Distance < same->Distance)) {
            *same = hit;
        }
    }
    // Sorting orders 5 and 2 become ranks -5 and -2, so 5 comes first. The sort must be stable to
    // keep full ties in collider order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.SortingRank != b.SortingRank) return a.SortingRank < b.SortingRank;
        return a.Distance < b.Distance;
    });
    // Only this raycaster's hits were sorted; what the caller's list already held keeps its place.
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace Engine::Input
