/*
 * Hands creation, activation and component attachment to the single SceneRuntime, and answers
 * scene questions from the object's own scene_ pointer. The header's AddComponent builds a
 * component and sets its frame hooks, then passes it through AttachComponent, which moves
 * ownership and the matching cloner to the runtime. Persistence and template status are read from
 * the scene's kind, so no separate flag has to be kept in step.
 */
#include "engine/Scene/GameObject.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return Detail::SceneRuntime::Get().CreateGameObject(std::move(name), nullptr);
}

// A null parent makes the same runtime call as the overload above.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Detail::SceneRuntime::Get().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return Detail::SceneRuntime::Get().CreateTemplate(std::move(name));
}

void GameObject::SetActive(bool active) {
    Detail::SceneRuntime::Get().SetActive(this, active);
}

Scene GameObject::GetScene() const {
    // The template scene is never exposed: its objects answer an empty handle, like an object
    // without a scene.
    if (!scene_ || scene_->Kind == Detail::SceneKind::Templates) return Scene();
    return Scene(scene_->shared_from_this());
}

bool GameObject::IsPersistent() const {
    return scene_ && scene_->Kind == Detail::SceneKind::Persistent;
}

bool GameObject::IsTemplate() const {
    return scene_ && scene_->Kind == Detail::SceneKind::Templates;
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& component : components_) all.push_back(component.get());
    return all;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner) {
    Detail::SceneRuntime::Get().AttachComponent(this, std::move(component), cloner);
}

RectTransform* GameObject::AddRectTransform() {
    return Detail::SceneRuntime::Get().ReplaceWithRectTransform(this);
}

}  // namespace Engine
