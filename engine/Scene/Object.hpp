#pragma once
// The base of every scene object (game objects and their components): a name,
// an instance id and a destroyed state, plus the engine-wide operations on
// objects (destroy, instantiate, find, keep across scene loads).
//
// Ownership: scenes own their game objects, game objects own their components.
// Code that keeps an object beyond the current call holds a weak handle
// (`Engine::Ref<T>`, Ref.hpp) that tests false once the object is destroyed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"

namespace Engine {

class Object;
class GameObject;
class Component;
class Transform;

namespace Detail {
class SceneRuntime;
// What weak handles share with their object: cleared when the object is
// destroyed. Atomic, so that a handle may be tested from a worker thread (an
// owner-bound signal subscription fired off the main thread).
struct ObjectAnchor {
    std::atomic<Object*> Target{nullptr};
};
}  // namespace Detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique among the objects of this run.
    int InstanceId() const { return instanceId_; }

    // Destroy was asked for; it happens in the frame's destruction phase.
    bool IsDestroyPending() const { return life_ == Life::DestroyPending; }
    // Its destroy hooks have run (or are running); handles to it test false once they are done.
    bool IsDestroyed() const { return life_ == Life::Destroying || life_ == Life::Destroyed; }

    // Deferred destruction: the object stays usable (and its handles test true)
    // until the destruction phase of the current frame, which disables and
    // destroys it (a game object with all its children). Destroy hooks may
    // destroy further objects; those go in the same phase. Null is ignored; a
    // transform cannot be destroyed on its own (an error is logged).
    static void Destroy(Object* object);
    // Destroys at once (hooks included). Never call it on the object whose
    // callback is running.
    static void DestroyImmediate(Object* object);
    // Keeps the object's top-level game object across single-mode scene loads:
    // it moves to the persistent scene "DontDestroyOnLoad".
    static void DontDestroyOnLoad(Object* object);

    // Deep clone of a game object and its children, copies of every component
    // (see Component.hpp for how references are re-pointed). The clone keeps the
    // original's local pose, goes under parent (at the root of the active scene
    // when none), is named like the original followed by "(Clone)", and has
    // received its awake and enable calls (when active) before this returns.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // The same at a world position and rotation.
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Clones the component's game object; answers the copy's matching component.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr);
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

    // The first component of type T (class or interface) in the loaded scenes,
    // in hierarchy order; active objects only unless includeInactive.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    // Every such component, in hierarchy order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // For weak handles.
    const std::shared_ptr<Detail::ObjectAnchor>& Anchor() const { return anchor_; }

protected:
    explicit Object(std::string name = {});
    // A copy has the same name, its own id and a fresh (alive) state.
    Object(const Object& other);

private:
    friend class Detail::SceneRuntime;
    enum class Life : std::uint8_t { Alive, DestroyPending, Destroying, Destroyed };

    std::string name_;
    int instanceId_;
    Life life_ = Life::Alive;
    std::shared_ptr<Detail::ObjectAnchor> anchor_;
};

}  // namespace Engine
