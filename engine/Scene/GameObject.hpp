#pragma once
// Game objects: named holders of components in a scene's hierarchy. Include
// this header to work with the scene graph; it brings in Component,
// Transform, RectTransform and Scene.
//
// An object is active in the hierarchy when it and all its parents are active
// and its scene has been activated; only then do its components receive
// their calls (Component.hpp). Objects are created through `Create` and owned
// by their scene; keep them in `Ref<GameObject>` handles across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Scene/Component.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Scene/SceneHandle.hpp"
#include "engine/Scene/Transform.hpp"

namespace Engine {

class GameObject final : public Object {
public:
    static constexpr const char* DefaultName = "New Game Object";

    // A new active object with a plain transform at the root of the active
    // scene (of the scene being built, while a scene builder runs).
    static GameObject* Create(std::string name = DefaultName);
    // The same under parent, with an identity local pose; it joins the
    // parent's scene (and is inactive while the parent is).
    static GameObject* Create(std::string name, Transform* parent);
    // A template: an object kept out of every scene, never active in the
    // hierarchy (no calls reach its components) and never unloaded, made to be
    // cloned with Instantiate. Destroy it when no longer needed.
    static GameObject* CreateTemplate(std::string name);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating runs awake (first time) and enable calls of its components and
    // those of its newly active descendants, in hierarchy order; deactivating
    // runs the disable calls.
    void SetActive(bool active);

    // The scene it belongs to (the persistent scene once kept across loads).
    Engine::Scene GetScene() const;
    // Kept across single-mode scene loads (Object::DontDestroyOnLoad).
    bool IsPersistent() const;
    bool IsTemplate() const;

    // Adds a new T (after T::AddRequiredComponents(*this) when T declares it).
    // On an active object, Awake and OnEnable run before this returns.
    // AddComponent<RectTransform>() replaces the plain transform; a second
    // transform is never added (the existing one is answered).
    template <class T>
    T* AddComponent();
    // The first component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        return Detail::FirstComponent<T>(this);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Detail::AllComponents<T>(this);
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>();
    }
    // Depth-first, this object first; only objects active in the hierarchy unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Detail::FirstComponentInChildren<T>(this, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Detail::AllComponentsInChildren<T>(this, includeInactive);
    }
    // Every component in order, the transform first.
    std::vector<Component*> GetAllComponents() const;

    // A mark the component that handed this object out keeps on it (an
    // object pool marks the copies it spawned), so that giving the object
    // back needs no lookup: the keeper, and a number of the keeper's own.
    // Instantiate never copies it; it goes with the object.
    struct KeeperMark {
        Ref<Component> Keeper;
        std::uint64_t Tag = 0;
    };
    KeeperMark& Mark() { return mark_; }
    const KeeperMark& Mark() const { return mark_; }

private:
    friend class Detail::SceneRuntime;
    friend const std::vector<std::unique_ptr<Component>>& Detail::ComponentsOf(const GameObject*);

    explicit GameObject(std::string name);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original) {
        return Detail::CloneComponentAs<T>(original);
    }
    void AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    RectTransform* AddRectTransform();

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Detail::SceneData* scene_ = nullptr;
    KeeperMark mark_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component class");
    static_assert(std::is_default_constructible_v<T>, "a component needs a default constructor");
    if constexpr (std::is_same_v<T, RectTransform>) {
        return AddRectTransform();
    } else if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        if constexpr (requires(GameObject & g) { T::AddRequiredComponents(g); })
            T::AddRequiredComponents(*this);
        auto component = std::make_unique<T>();
        T* added = component.get();
        static_cast<Component*>(added)->frameHooks_ = Component::FrameHooksOf<T>();
        AttachComponent(std::move(component), &CloneAs<T>);
        return added;
    }
}

}  // namespace Engine
