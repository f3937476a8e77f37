#pragma once
// Binding sources that make scene components, for `FromSource`:
//
//   container.BindInterfacesAndSelfTo<ScreenManager>()
//       .FromSource(Engine::DI::NewComponentOnNewGameObject<ScreenManager>()).AsSingle().NonLazy();
//   container.Bind<Toast>().FromSource(Engine::DI::ComponentInNewCopyOf<Toast>(toastTemplate)).AsCached();
//   container.Bind<EventSystem>()
//       .FromSource(Engine::DI::ComponentInNewCopyOfResource<EventSystem>("EventSystem")).AsCached().NonLazy();
//
// The new object goes under the object of the context that built the
// container (Context.hpp): a project container's objects are persistent, a
// scene container's end with their scene. A container no context built puts
// them at the root of the active scene, persistent when it is a root
// container. The component is injected (fields, then methods) before its
// object is activated, so its Awake and OnEnable see what was injected.
//
// The container hands out the component without owning it: the game object
// owns it, and once it is destroyed the container skips its tear-down and
// tick calls. Resolve such a binding while its object lives.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/Resources.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::DI {

namespace Detail {

// A new inactive object named `name` where the container's objects go.
GameObject* NewContainerObject(const DiContainer& container, const std::string& name);
// A copy of `original` where the container's objects go, inactive (a
// template's copy receives no call before it is activated).
GameObject* CopyForContainer(const DiContainer& container, const GameObject& original, bool& activate);
std::string ObjectNameFor(const DiContainer& container, TypeId type);

template <class T>
std::shared_ptr<void> ShareComponent(T* component) {
    Ref<Component> alive(component);
    return std::shared_ptr<void>(static_cast<void*>(component),
                                 ExternallyOwned{[alive] { return static_cast<bool>(alive); }});
}

template <class T>
class NewComponentSource final : public IBindingSource {
public:
    explicit NewComponentSource(std::string name) : name_(std::move(name)) {}
    TypeId ObjectType() const override { return TypeIdOf<T>(); }
    std::shared_ptr<void> Create(DiContainer& container, const InjectContext&, ICreationSink& sink) override {
        const std::string name = name_.empty() ? ObjectNameFor(container, TypeIdOf<T>()) : name_;
        GameObject* object = NewContainerObject(container, name);
        T* component = object->AddComponent<T>();
        auto shared = ShareComponent(component);
        sink.Constructed(shared);
        container.Inject(*component);
        object->SetActive(true);
        return shared;
    }

private:
    std::string name_;
};

// The first T in a new copy of a template (a game object, or a resource prefab
// found by path when the binding first needs it).
template <class T>
class CopySource final : public IBindingSource {
public:
    explicit CopySource(std::function<const GameObject*()> original) : original_(std::move(original)) {}
    TypeId ObjectType() const override { return TypeIdOf<T>(); }
    std::shared_ptr<void> Create(DiContainer& container, const InjectContext&, ICreationSink& sink) override {
        const GameObject* original = original_();
        bool activate = false;
        GameObject* copy = CopyForContainer(container, *original, activate);
        T* component = copy->GetComponentInChildren<T>(true);
        if (component == nullptr) {
            const std::string name = original->Name();
            Object::DestroyImmediate(copy);
            throw InvalidOperationException("The copy of '" + name + "' has no component '" +
                                            container.TypeName(TypeIdOf<T>()) + "'.");
        }
        auto shared = ShareComponent(component);
        sink.Constructed(shared);
        container.Inject(*component);
        if (activate) copy->SetActive(true);
        return shared;
    }

private:
    std::function<const GameObject*()> original_;
};

}  // namespace Detail

// A new T on a new game object, named `name` (default: the class's simple
// name in the registry).
template <class T>
std::unique_ptr<IBindingSource> NewComponentOnNewGameObject(std::string name = {}) {
    static_assert(std::is_base_of_v<Component, T>, "the source makes components");
    return std::make_unique<Detail::NewComponentSource<T>>(std::move(name));
}

// The first T (in the object or its children) of a new copy of `original`.
template <class T>
std::unique_ptr<IBindingSource> ComponentInNewCopyOf(const GameObject* original) {
    static_assert(std::is_base_of_v<Component, T>, "the source makes components");
    if (original == nullptr) throw ArgumentNullException("The template to copy is null.");
    Ref<GameObject> handle(const_cast<GameObject*>(original));
    return std::make_unique<Detail::CopySource<T>>([handle]() -> const GameObject* {
        if (!handle) throw InvalidOperationException("The template to copy has been destroyed.");
        return handle.Get();
    });
}

// The first T of a new copy of the prefab resource at `path`
// (Assets::Resources::LoadPrefab), loaded when the binding first needs it.
template <class T>
std::unique_ptr<IBindingSource> ComponentInNewCopyOfResource(std::string path) {
    static_assert(std::is_base_of_v<Component, T>, "the source makes components");
    return std::make_unique<Detail::CopySource<T>>([path = std::move(path)]() -> const GameObject* {
        const GameObject* prefab = Assets::Resources::LoadPrefab(path);
        if (prefab == nullptr)
            throw InvalidOperationException("The resource prefab '" + path + "' was not found.");
        return prefab;
    });
}

}  // namespace Engine::DI
