/*
 * Copies of one template move between two lists: Spawn takes them from the parked list or
 * instantiates new ones, and Recycle brings them back, inactive and under the pool's own
 * transform. Setup supplies the template and the initial parked copies, so it has to run before
 * Spawn can return anything. Destroying the pool triggers a clean-up through ObjectPoolExtensions.
 */
#include "core/Scripts/Utilities/ObjectPool/ObjectPool.hpp"

#include <algorithm>
#include <utility>

#include "core/Scripts/Utilities/ObjectPool/ObjectPoolExtensions.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"

namespace Tarnwell::Scripts::Utilities {

using Engine::GameObject;
using Engine::Ref;

void ObjectPool::Setup(const ObjectPoolManager* manager, GameObject* templateObject,
                       std::vector<Ref<GameObject>> pooledObjects) {
    manager_ = manager;
    template_ = templateObject;
    pooledObjects_ = std::move(pooledObjects);
    // Setup may run again with a new template and list, but the destroy callback must be
    // registered only once.
    if (hooked_) return;
    hooked_ = true;
    // A destroy callback runs even for a pool whose object never became active.
    AddDestroyCallback([this] { OnPoolDestroyed(); });
}

GameObject* ObjectPool::Spawn(Engine::Transform* parent, Engine::Vector3 position,
                              Engine::Quaternion rotation) {
    // A null or destroyed parent falls back to the pool's own transform.
    Engine::Transform* target = parent != nullptr && !parent->IsDestroyed() ? parent : GetTransform();
    while (!pooledObjects_.empty()) {
        // Copies the engine destroyed (or is about to) are dropped.
        Ref<GameObject> pooled = std::move(pooledObjects_.back());
        // Taken from the back, so the copy parked last is reused first and no other entries have
        // to shift.
        pooledObjects_.pop_back();
        GameObject* copy = pooled.Get();
        if (copy == nullptr || copy->IsDestroyPending()) continue;
        Engine::Transform* transform = copy->GetTransform();
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(rotation);
        // Undoes any scaling done during the copy's previous use. If the template is gone, the
        // copy keeps the scale it has.
        if (GameObject* templateObject = template_.Get())
            transform->SetLocalScale(templateObject->GetTransform()->LocalScale());
        copy->SetActive(true);
        if (transform->Parent() != target) transform->SetParent(target, true);
        spawnedObjects_.push_back(std::move(pooled));
        return copy;
    }
    GameObject* templateObject = template_.Get();
    // The template is needed only for new copies; parked ones can still be spawned after it is
    // destroyed.
    if (templateObject == nullptr) return nullptr;
    GameObject* copy = Engine::Object::Instantiate(templateObject, position, rotation, target);
    spawnedObjects_.emplace_back(copy);
    return copy;
}

void ObjectPool::Recycle(const Ref<GameObject>& obj) {
    if (GameObject* copy = obj.Get()) {
        Recycle(copy);
        return;
    }
    // Destroyed by the engine: nothing to park, but it is no longer handed out either.
    const auto spawned = std::find(spawnedObjects_.begin(), spawnedObjects_.end(), obj);
    // The reference itself is compared here, as there is no live object left to look up by
    // pointer.
    if (spawned != spawnedObjects_.end()) spawnedObjects_.erase(spawned);
}

void ObjectPool::Recycle(GameObject* copy) {
    // Copies usually come back in about the order they went out: look from the front.
    const auto spawned = std::find_if(spawnedObjects_.begin(), spawnedObjects_.end(),
                                      [copy](const Ref<GameObject>& out) { return out == copy; });
    if (spawned != spawnedObjects_.end()) {
        // The reference is moved out before the erase, which would invalidate the iterator. A copy
        // that is not in the spawned list is parked all the same.
        pooledObjects_.push_back(std::move(*spawned));
        spawnedObjects_.erase(spawned);
    } else {
        pooledObjects_.emplace_back(copy);
    }
    copy->SetActive(false);
    // While the pool is being destroyed its transform must not gain children, so the copy stays
    // under its current parent.
    if (!isDestroying_ && copy->GetTransform()->Parent() != GetTransform())
        copy->GetTransform()->SetParent(GetTransform(), true);
}

void ObjectPool::CleanUpPooled() {
    // Only parked copies are destroyed; those handed out stay alive and tracked in
    // spawnedObjects_.
    for (const Ref<GameObject>& pooled : pooledObjects_)
        if (GameObject* copy = pooled.Get()) Engine::Object::Destroy(copy);
    pooledObjects_.clear();
}

// Covers the base class and every reference this file uses; a new Ref member has to be added here
// to be visited as well.
void ObjectPool::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(template_);
    visit(pooledObjects_);
    visit(spawnedObjects_);
}

void ObjectPool::OnPoolDestroyed() {
    // Set before the clean-up, so any Recycle from here on skips the move under this transform.
    isDestroying_ = true;
    if (ObjectPoolManager::Instance() != nullptr) ObjectPoolExtensions::CleaUpAll(template_);
}

}  // namespace Tarnwell::Scripts::Utilities
