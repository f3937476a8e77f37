#pragma once
// Components: the behaviour attached to game objects.
//
// Writing a component
// -------------------
//     class Gun : public Engine::Component {
//     public:
//         // Scene references are weak handles, never raw pointers.
//         Engine::Ref<Engine::Transform> Muzzle;
//         std::vector<Engine::Ref<Cell>> Cells;
//         int Shots = 3;                           // plain data is copied as is
//
//         // Optional: companions added before this component (AddComponent<Gun>).
//         static void AddRequiredComponents(Engine::GameObject& gameObject) {
//             gameObject.GetOrAddComponent<Engine::RectTransform>();
//         }
//
//         // List every handle field so clones re-point them (base class first).
//         void VisitReferences(Engine::ReferenceVisitor& visit) override {
//             Component::VisitReferences(visit);
//             visit(Muzzle);
//             visit(Cells);
//         }
//
//     protected:
//         void Awake() override { ... }
//         void Update() override { ... }
//     };
//
//     auto* gun = gameObject->AddComponent<Gun>();   // Awake (and OnEnable) run here
//
// A component is default-constructible. Set it up in Awake, not in the
// constructor: the game object is attached only after construction.
//
// Cloning. `Object::Instantiate` copies each component with its copy
// constructor (AddComponent<T> records T's), so fields are copied as C++
// copies them. Then every copy's `VisitReferences` runs: a handle to an object
// (game object or component) inside the cloned hierarchy now points to the
// matching copy; a handle to anything outside stays as it was. Raw pointers
// and callbacks capturing `this` are copied unchanged, so keep scene
// references in `Ref` fields and build callbacks in Awake. The engine's own
// state (owner, lifecycle flags, lifetime callbacks) is never copied; a copy
// starts fresh and keeps only `enabled`. A component that cannot or should not
// be copied declares `static constexpr bool IsCloneable = false;` (cloning it
// then throws NotSupportedException); one whose members are not copyable
// writes a copy constructor or opts out that way.
//
// Lifecycle (each call runs on the main thread; an exception a callback
// throws is written to the console as unhandled and the frame goes on):
// - Awake: once, when the component is added to an active object or when its
//   object first becomes active in the hierarchy; before any other call,
//   whether the component is enabled or not.
// - OnEnable / OnDisable: each time the component becomes enabled and active
//   in the hierarchy, and back.
// - Start: once, on a later frame than its first enable, in the start-calls
//   phase before its first Update.
// - Update, LateUpdate: every frame while enabled and active, after Start.
// - OnGUI: the immediate-mode draw hook, in the render phase, same condition.
// - OnDestroy: when it is destroyed (also when its scene unloads), after
//   OnDisable; only for components that received Awake.
// - OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit:
//   to every enabled and active component.
// - OnRectTransformDimensionsChange: the object's rect transform changed size.
// - OnTransformChildrenChanged: a child was added to, removed from or moved
//   among the object's children.
// Lists of components are walked over snapshots: a component added during a
// walk is reached from the next walk on, one destroyed or disabled is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Async/TaskOwner.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"

namespace Engine {

// Why a component's disable callbacks run.
enum class DisableCause : std::uint8_t {
    Disabled,     // its enabled flag was cleared
    Deactivated,  // its object became inactive in the hierarchy
    Destroyed,    // it is being destroyed (destroy callbacks follow)
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    // A component carries its game object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return enabled_; }
    // Enables or disables the per-frame calls (OnEnable/OnDisable follow when the object is active).
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Shortcuts to the game object's lookups (see GameObject.hpp).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifetime hooks for work owned by this component (tasks, routines,
    // subscriptions): a destroy callback runs once when the component is
    // destroyed (after OnDestroy; also for components never awoken); a disable
    // callback each time it is disabled (after OnDisable). Callbacks may remove
    // themselves or others while running.
    using LifetimeCallbackId = std::uint64_t;
    LifetimeCallbackId AddDestroyCallback(std::function<void()> callback);
    LifetimeCallbackId AddDisableCallback(std::function<void(DisableCause)> callback);
    void RemoveLifetimeCallback(LifetimeCallbackId id);

    // Hands every handle field to the visitor (see the notes above).
    virtual void VisitReferences(ReferenceVisitor& visit);

    // Routines: tasks this component owns, resumed frame by frame by the
    // engine. They stop (without running further steps, their tasks ending
    // cancelled) when the component is destroyed or its object becomes
    // inactive; clearing the enabled flag alone leaves them running. The
    // routine is a callable returning a Task, taking a CancellationToken or
    // nothing. StartRoutine writes an unobserved fault to the console;
    // RunRoutine returns the task for the caller to await.
    template <class F>
    void StartRoutine(F&& routine) {
        Routines().Start(std::forward<F>(routine));
    }
    template <class F>
    auto RunRoutine(F&& routine) {
        return Routines().Run(std::forward<F>(routine));
    }
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

protected:
    Component() = default;
    // Copies `enabled` (and the name); the copy is unattached and fresh.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformChildrenChanged() {}

private:
    // The per-frame lists the engine keeps: every live component (for the
    // broadcasts), and one per frame call for the components whose class
    // overrides it, so a frame walks only components with work to do.
    enum FrameList : std::uint8_t { AllLive, UpdateList, LateUpdateList, GuiList, FrameListCount };
    using FrameHooks = std::uint8_t;  // bits (1 << list) of the frame calls a class overrides
    static constexpr FrameHooks AllFrameHooks =
        (1u << UpdateList) | (1u << LateUpdateList) | (1u << GuiList);

    // The frame calls T overrides. A call T does not override names this
    // class's own member, which only this class may name through T; an
    // override (of any access) fails the test and counts as overridden.
    template <class T>
    static constexpr FrameHooks FrameHooksOf() {
        using Call = void (Component::*)();
        FrameHooks hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Call>; })
            hooks |= 1u << UpdateList;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Call>; })
            hooks |= 1u << LateUpdateList;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnGUI), Call>; })
            hooks |= 1u << GuiList;
        return hooks;
    }

    friend class Detail::SceneRuntime;
    friend class GameObject;
    friend class Transform;

    struct LifetimeCallback {
        LifetimeCallbackId Id = 0;
        std::function<void()> OnDestroyed;
        std::function<void(DisableCause)> OnDisabled;
    };

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    Async::TaskOwner& Routines();

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    std::vector<LifetimeCallback> lifetimeCallbacks_;
    std::unique_ptr<Async::TaskOwner> routines_;  // made on first use, never copied
    std::int64_t enableFrame_ = 0;
    int listSlots_[FrameListCount] = {-1, -1, -1, -1};  // slot in each per-frame list while in it
    FrameHooks frameHooks_ = AllFrameHooks;  // a class's own, kept by its copies
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool inFrameLoop_ = true;  // false for transforms, which have no per-frame calls
};

namespace Detail {

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject* gameObject);
// Pre-order over the object and its descendants (inactive subtrees skipped
// unless includeInactive); stops when visit answers false.
void VisitComponentsInChildren(const GameObject* root, bool includeInactive,
                               const std::function<bool(Component*)>& visit);
// The same over the loaded scenes in load order, the persistent scene last.
void VisitComponentsInLoadedScenes(bool includeInactive, const std::function<bool(Component*)>& visit);
// The clone of original (a game object or a component) after cloning its hierarchy.
Object* InstantiateObject(const Object* original, Transform* parent, const Vector3* position,
                          const Quaternion* rotation);

template <class T>
std::unique_ptr<Component> CloneComponentAs(const Component& original) {
    constexpr bool optedOut = requires {
        requires !T::IsCloneable;
    };
    if constexpr (!optedOut && std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        throw NotSupportedException("The component on '" + original.Name() + "' cannot be cloned.");
    }
}

template <class T>
T* FirstComponent(const GameObject* gameObject) {
    if (!gameObject) return nullptr;
    for (const auto& component : ComponentsOf(gameObject))
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> AllComponents(const GameObject* gameObject) {
    std::vector<T*> found;
    if (!gameObject) return found;
    for (const auto& component : ComponentsOf(gameObject))
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* FirstComponentInChildren(const GameObject* root, bool includeInactive) {
    T* found = nullptr;
    VisitComponentsInChildren(root, includeInactive, [&found](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> AllComponentsInChildren(const GameObject* root, bool includeInactive) {
    std::vector<T*> found;
    VisitComponentsInChildren(root, includeInactive, [&found](Component* c) {
        if (auto* match = dynamic_cast<T*>(c)) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace Detail

template <class T>
T* Component::GetComponent() const {
    return Detail::FirstComponent<T>(gameObject_);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return Detail::AllComponents<T>(gameObject_);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return Detail::FirstComponentInChildren<T>(gameObject_, includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return Detail::AllComponentsInChildren<T>(gameObject_, includeInactive);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Object::Instantiate(const T* original, Transform* parent) {
    return static_cast<T*>(Detail::InstantiateObject(original, parent, nullptr, nullptr));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Object::Instantiate(const T* original, Vector3 position,
                                                                Quaternion rotation, Transform* parent) {
    return static_cast<T*>(Detail::InstantiateObject(original, parent, &position, &rotation));
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Detail::VisitComponentsInLoadedScenes(includeInactive, [&found](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Detail::VisitComponentsInLoadedScenes(includeInactive, [&found](Component* c) {
        if (auto* match = dynamic_cast<T*>(c)) found.push_back(match);
        return true;
    });
    return found;
}

}  // namespace Engine
