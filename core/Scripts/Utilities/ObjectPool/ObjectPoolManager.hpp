#pragma once
// Pools of inactive copies of template objects: spawn a copy (reusing an
// inactive one when there is one, last in first out), recycle it, count, clean
// up. Templates are given as objects, as components (the forms taking a
// component T work on its object and answer each copy's T), or by asset key
// (loaded once through the asset library, not released per scene, and
// released again by CleanUpAll).
//
//     ObjectPoolManager& pools = ...;                     // injected, or ObjectPoolManager::Instance()
//     GameObject* bullet = pools.Spawn(bulletTemplate, muzzlePosition);
//     pools.Recycle(bullet);
//     GameObject* cell = co_await pools.Spawn("Cell", boardTransform);
//
// The first spawn of a template without a pool creates its pool, an object
// "[Pool] " + the template's name, under the default root "ObjectPoolManager"
// (a plain object of the active scene, made on first need); CreatePool can put
// a pool under a root of the caller's own instead (a persistent one, to outlive
// scene changes). A copy is at any moment pooled (inactive, under its pool),
// spawned (active, under its parent) or destroyed.
//
// Templates and copies are passed as live objects (a handle's Get()); Recycle
// and CleanUpAll also take handles, whose objects may have been destroyed.
//
// Bound once and created eagerly in the project container; the manager also
// publishes itself as ObjectPoolManager::Instance() while it lives. Main thread
// only; the key forms resume on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPool.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::DI {
class DiContainer;
}

namespace Tarnwell::Scripts::Utilities {

template <class T>
concept PoolComponent = std::is_base_of_v<Engine::Component, T>;

class ObjectPoolManager {
public:
    using TemplateRef = Engine::Ref<Engine::GameObject>;
    // A routine for a component to run (Component::StartRoutine).
    using Routine = std::function<Engine::Async::Task<>()>;

    static constexpr const char* PoolNamePrefix = "[Pool] ";
    static constexpr const char* DefaultRootName = "ObjectPoolManager";

    using Inject = Engine::DI::Deps<AssetLibrary::IGameAssets&, Engine::DI::DiContainer&>;
    ObjectPoolManager(AssetLibrary::IGameAssets& gameAssets, Engine::DI::DiContainer& diContainer);
    ~ObjectPoolManager();
    ObjectPoolManager(const ObjectPoolManager&) = delete;
    ObjectPoolManager& operator=(const ObjectPoolManager&) = delete;

    // The live manager (the last one constructed), or null.
    static ObjectPoolManager* Instance() { return instance_; }

    // ---- pools

    // The template's pool, created when it has none: under root when given (and
    // live), else under the default root, with initialPoolSize inactive copies.
    // An existing pool is answered unchanged (neither grown nor moved). Null for
    // an absent or destroyed template.
    ObjectPool* CreatePool(Engine::GameObject* templateObject, int initialPoolSize = 0,
                           Engine::Transform* root = nullptr);
    template <PoolComponent T>
    ObjectPool* CreatePool(T* templateComponent, int initialPoolSize = 0, Engine::Transform* root = nullptr) {
        return CreatePool(ObjectOf(templateComponent), initialPoolSize, root);
    }
    // Loads the template by key first; a failed load faults the task.
    Engine::Async::Task<ObjectPool*> CreatePool(std::string templateKey, int initialPoolSize = 0,
                                                Engine::Transform* root = nullptr);

    // Destroys the pool's object (its clean-up follows, see ObjectPool.hpp).
    void DestroyPool(Engine::GameObject* templateObject);

    // ---- spawn

    // A copy of the template at the local pose under parent (under its pool when
    // none). Null for an absent or destroyed template.
    Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Transform* parent = nullptr,
                              Engine::Vector3 position = Engine::Vector3::Zero(),
                              Engine::Quaternion rotation = Engine::Quaternion::Identity());
    Engine::GameObject* Spawn(Engine::GameObject* templateObject, Engine::Vector3 position,
                              Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        return Spawn(templateObject, nullptr, position, rotation);
    }
    template <PoolComponent T>
    T* Spawn(T* templateComponent, Engine::Transform* parent = nullptr,
             Engine::Vector3 position = Engine::Vector3::Zero(),
             Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        return ComponentOf<T>(Spawn(ObjectOf(templateComponent), parent, position, rotation));
    }
    template <PoolComponent T>
    T* Spawn(T* templateComponent, Engine::Vector3 position,
             Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        return Spawn(templateComponent, nullptr, position, rotation);
    }

    // By asset key: the template is loaded (once, shared) and remembered, then
    // spawned. A failed load faults the task.
    Engine::Async::Task<Engine::GameObject*> Spawn(
        std::string templateKey, Engine::Transform* parent = nullptr,
        Engine::Vector3 position = Engine::Vector3::Zero(),
        Engine::Quaternion rotation = Engine::Quaternion::Identity());
    Engine::Async::Task<Engine::GameObject*> Spawn(
        std::string templateKey, Engine::Vector3 position,
        Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        return Spawn(std::move(templateKey), nullptr, position, rotation);
    }
    template <PoolComponent T>
    Engine::Async::Task<T*> Spawn(std::string templateKey, Engine::Transform* parent = nullptr,
                                  Engine::Vector3 position = Engine::Vector3::Zero(),
                                  Engine::Quaternion rotation = Engine::Quaternion::Identity()) {
        Engine::GameObject* copy = co_await Spawn(std::move(templateKey), parent, position, rotation);
        co_return ComponentOf<T>(copy);
    }

    // ---- recycle

    // Returns a spawned copy to its pool, then moves it under parent when one is
    // given. Throws InvalidOperationException("Can't recycle object <path>,
    // maybe you already recycled it!") for an object no pool handed out (or one
    // recycled already); nothing changes then.
    void Recycle(Engine::GameObject* obj, Engine::Transform* parent = nullptr);
    // The same for a handle, whose object may have been destroyed meanwhile (its
    // entry is then just forgotten).
    void Recycle(const TemplateRef& obj, Engine::Transform* parent = nullptr);
    template <PoolComponent T>
    void Recycle(T* component, Engine::Transform* parent = nullptr) {
        Recycle(ObjectOf(component), parent);
    }
    // A routine that waits delay seconds of game time, then recycles obj.
    Routine Recycle(const TemplateRef& obj, float delay);

    // Recycles every spawned copy of the template / of every pool.
    void RecycleAll(Engine::GameObject* templateObject);
    template <PoolComponent T>
    void RecycleAll(T* templateComponent) {
        RecycleAll(ObjectOf(templateComponent));
    }
    void RecycleAll();

    // ---- counts and lists (0 and nothing for a template without a pool)

    int CountPooled(Engine::GameObject* templateObject) const;
    int CountSpawned(Engine::GameObject* templateObject) const;
    template <PoolComponent T>
    int CountPooled(T* templateComponent) const {
        return CountPooled(ObjectOf(templateComponent));
    }
    template <PoolComponent T>
    int CountSpawned(T* templateComponent) const {
        return CountSpawned(ObjectOf(templateComponent));
    }
    int CountAllPooled() const;

    // Appends the live spawned / pooled copies in list order to list (emptied
    // first unless appendList) and answers it; without a list, a new one.
    std::vector<Engine::GameObject*>& GetSpawned(Engine::GameObject* templateObject,
                                                 std::vector<Engine::GameObject*>& list,
                                                 bool appendList = false) const;
    std::vector<Engine::GameObject*> GetSpawned(Engine::GameObject* templateObject) const;
    std::vector<Engine::GameObject*>& GetPooled(Engine::GameObject* templateObject,
                                                std::vector<Engine::GameObject*>& list,
                                                bool appendList = false) const;
    std::vector<Engine::GameObject*> GetPooled(Engine::GameObject* templateObject) const;
    // Component forms: each copy's T (null for a copy without one).
    template <PoolComponent T>
    std::vector<T*>& GetSpawned(T* templateComponent, std::vector<T*>& list, bool appendList = false) const {
        return ComponentsOf(GetSpawned(ObjectOf(templateComponent)), list, appendList);
    }
    template <PoolComponent T>
    std::vector<T*> GetSpawned(T* templateComponent) const {
        std::vector<T*> list;
        return GetSpawned(templateComponent, list, false);
    }
    template <PoolComponent T>
    std::vector<T*>& GetPooled(T* templateComponent, std::vector<T*>& list, bool appendList = false) const {
        return ComponentsOf(GetPooled(ObjectOf(templateComponent)), list, appendList);
    }
    template <PoolComponent T>
    std::vector<T*> GetPooled(T* templateComponent) const {
        std::vector<T*> list;
        return GetPooled(templateComponent, list, false);
    }

    // ---- clean-up

    // Destroys every pooled copy of the template's pool.
    void CleanUpPooled(Engine::GameObject* templateObject);
    template <PoolComponent T>
    void CleanUpPooled(T* templateComponent) {
        CleanUpPooled(ObjectOf(templateComponent));
    }
    // Recycles and destroys every copy, releases a template loaded by key and
    // forgets the pool (its object stays, empty; a later spawn makes a new pool).
    // The handle form serves a template that has been destroyed meanwhile.
    void CleanUpAll(const TemplateRef& templateObject);
    template <PoolComponent T>
    void CleanUpAll(T* templateComponent) {
        CleanUpAll(ObjectOf(templateComponent));
    }

    // The pool object's root used when none is given; empty until first needed.
    const Engine::Ref<Engine::GameObject>& DefaultRoot() const { return defaultRoot_; }
    // The template loaded under a key, or null.
    Engine::GameObject* LoadedTemplate(const std::string& templateKey) const;

private:
    template <PoolComponent T>
    static Engine::GameObject* ObjectOf(T* component) {
        return component != nullptr ? component->GetGameObject() : nullptr;
    }
    template <PoolComponent T>
    static T* ComponentOf(Engine::GameObject* copy) {
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    template <PoolComponent T>
    static std::vector<T*>& ComponentsOf(const std::vector<Engine::GameObject*>& copies,
                                         std::vector<T*>& list, bool appendList) {
        if (!appendList) list.clear();
        for (Engine::GameObject* copy : copies) list.push_back(copy->GetComponent<T>());
        return list;
    }

    // Maps keyed by object handles that are also searched by a live object's
    // pointer, so that the hot paths copy no handle.
    struct HandleHash {
        using is_transparent = void;
        std::size_t operator()(const TemplateRef& ref) const { return ref.Hash(); }
        std::size_t operator()(const Engine::GameObject* object) const {
            return std::hash<const void*>{}(object->Anchor().get());
        }
    };
    struct HandleEqual {
        using is_transparent = void;
        bool operator()(const TemplateRef& a, const TemplateRef& b) const { return a == b; }
        bool operator()(const TemplateRef& a, const Engine::GameObject* b) const { return a == b; }
        bool operator()(const Engine::GameObject* a, const TemplateRef& b) const { return b == a; }
    };
    using PoolMap = std::unordered_map<TemplateRef, Engine::Ref<ObjectPool>, HandleHash, HandleEqual>;

    ObjectPool* FindPool(const Engine::GameObject* templateObject) const;
    ObjectPool* FindPool(const TemplateRef& templateObject) const;
    Engine::Transform* ChooseRoot(Engine::Transform* root);
    Engine::Async::Task<Engine::GameObject*> LoadTemplate(std::string templateKey);
    // The pool of this manager that handed the live copy out and has not had
    // it back, or null.
    ObjectPool* SpawnedBy(const Engine::GameObject* copy) const;
    // The pool of this manager whose spawned list holds the handle (of a copy
    // destroyed meanwhile), or null.
    ObjectPool* ListedSpawned(const TemplateRef& copy) const;
    void RecycleTo(ObjectPool* pool, Engine::GameObject* copy, Engine::Transform* parent);
    void RecycleGone(const TemplateRef& copy);
    void RecycleEach(std::vector<TemplateRef>& copies);
    [[noreturn]] static void NotSpawned(const TemplateRef& copy);
    static void AppendLive(const std::vector<TemplateRef>& copies, std::vector<Engine::GameObject*>& list);

    static ObjectPoolManager* instance_;

    AssetLibrary::IGameAssets& gameAssets_;
    Engine::DI::DiContainer& diContainer_;
    std::vector<TemplateRef> tempList_;
    PoolMap templateToObjectPool_;
    // Each spawned copy carries its pool and its hand-out order in its keeper
    // mark (the order is 0 once recycled), so spawning and recycling need no
    // map of copies and cost the same however many are out.
    std::uint64_t spawnOrder_ = 0;
    Engine::OrderedMap<std::string, TemplateRef> cachedLoadedTemplate_;
    Engine::OrderedMap<TemplateRef, std::string> mapTemplateToKey_;
    Engine::Ref<Engine::GameObject> defaultRoot_;
    // Resumed key loads and delayed recycles do nothing once the manager is gone.
    std::shared_ptr<int> lifetime_;
};

}  // namespace Tarnwell::Scripts::Utilities
