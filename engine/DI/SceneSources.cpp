#include "engine/DI/SceneSources.hpp"

#include "engine/DI/Context.hpp"

namespace Engine::DI {
namespace {

// Where a container's objects go: under the owning context's object, else at
// the root of the active scene.
Transform* ParentFor(const DiContainer& container) {
    Context* owner = Context::OwnerOf(container);
    return owner ? owner->GetTransform() : nullptr;
}

// A root container that no context built stands for the project: its objects
// are kept across scene loads.
GameObject* KeepIfProject(const DiContainer& container, Transform* parent, GameObject* object) {
    if (parent == nullptr && container.Parent() == nullptr) Object::DontDestroyOnLoad(object);
    return object;
}

}  // namespace

namespace Detail {

GameObject* NewContainerObject(const DiContainer& container, const std::string& name) {
    Transform* parent = ParentFor(container);
    GameObject* object = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    object->SetActive(false);  // no calls before the component is injected
    return KeepIfProject(container, parent, object);
}

GameObject* CopyForContainer(const DiContainer& container, const GameObject& original, bool& activate) {
    GameObject* source = const_cast<GameObject*>(&original);
    activate = original.ActiveSelf();
    // A template is never active in a hierarchy: switching it off is silent,
    // and then its copy starts inactive too.
    const bool silent = original.IsTemplate() && activate;
    if (silent) source->SetActive(false);
    Transform* parent = ParentFor(container);
    GameObject* copy = nullptr;
    try {
        copy = Object::Instantiate(&original, parent);
    } catch (...) {
        if (silent) source->SetActive(true);
        throw;
    }
    if (silent) source->SetActive(true);
    if (!silent) activate = false;  // a live original's copy is active already
    return KeepIfProject(container, parent, copy);
}

std::string ObjectNameFor(const DiContainer& container, TypeId type) {
    if (const auto* info = container.Registry().Find(type)) return info->Name;
    return GameObject::DefaultName;
}

}  // namespace Detail
}  // namespace Engine::DI
