#pragma once
// The pool of one template object: a scene component on its own object, named
// "[Pool] " + the template's name, that owns the inactive copies ("pooled",
// parked under it) and tracks the active copies it handed out ("spawned").
// Only ObjectPoolManager spawns and recycles through it.
//
// When the pool's object is destroyed (DestroyPool, or with its root, such as
// the default root "ObjectPoolManager" when its scene unloads), the pool
// cleans up everything of its template through ObjectPoolManager::Instance():
// every copy it handed out is switched off and destroyed too, wherever it is
// parented, and a template loaded by key is released. A pool that must outlive
// scene changes goes under a persistent root.
#include <vector>

#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::Utilities {

class ObjectPoolManager;

class ObjectPool : public Engine::Component {
public:
    // One pool belongs to one manager entry; copying it would make a second owner.
    static constexpr bool IsCloneable = false;

    const Engine::Ref<Engine::GameObject>& Template() const { return template_; }
    // Inactive copies ready for reuse; the last one is taken first.
    const std::vector<Engine::Ref<Engine::GameObject>>& PooledObjects() const { return pooledObjects_; }
    // Copies handed out and not yet recycled, in hand-out order.
    const std::vector<Engine::Ref<Engine::GameObject>>& SpawnedObjects() const { return spawnedObjects_; }
    bool IsDestroying() const { return isDestroying_; }
    // The manager the pool belongs to.
    const ObjectPoolManager* Manager() const { return manager_; }

    // ---- used by ObjectPoolManager

    // Sets the template and the first pooled copies, and hooks the clean-up to
    // the pool object's destruction.
    void Setup(const ObjectPoolManager* manager, Engine::GameObject* templateObject,
               std::vector<Engine::Ref<Engine::GameObject>> pooledObjects);
    // A pooled copy switched on at the local pose (or a new copy at that world
    // pose when none is left), moved under parent (the pool object when none)
    // keeping its world pose. Null only when a copy is needed and the template
    // is gone.
    Engine::GameObject* Spawn(Engine::Transform* parent, Engine::Vector3 position,
                              Engine::Quaternion rotation);
    // Switches the copy off and parks it under the pool (not while the pool is
    // being destroyed). A copy the engine destroyed is just forgotten.
    void Recycle(const Engine::Ref<Engine::GameObject>& obj);
    void Recycle(Engine::GameObject* copy);  // a live copy
    // Destroys every pooled copy and empties the pooled list.
    void CleanUpPooled();

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

private:
    void OnPoolDestroyed();

    const ObjectPoolManager* manager_ = nullptr;
    Engine::Ref<Engine::GameObject> template_;
    std::vector<Engine::Ref<Engine::GameObject>> pooledObjects_;
    std::vector<Engine::Ref<Engine::GameObject>> spawnedObjects_;
    bool isDestroying_ = false;
    bool hooked_ = false;
};

}  // namespace Tarnwell::Scripts::Utilities
