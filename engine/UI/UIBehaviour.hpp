#pragma once
// The base of the UI components: a component on an object with a rect
// transform.
#include "engine/Render/TextLayout.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

// Text alignment and layout-group child alignment: one of nine anchors.
using TextAnchor = Render::TextAnchor;

class UIBehaviour : public Component {
public:
    // Enabled and active in the hierarchy.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The object's rect transform, or null when it has a plain transform.
    RectTransform* GetRectTransform() const;

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;
};

namespace Detail {

// The components of the object that are a T and enabled (whatever the object's activity).
template <class T>
std::vector<T*> EnabledComponents(const GameObject* gameObject) {
    std::vector<T*> found;
    if (!gameObject) return found;
    for (const auto& component : Engine::Detail::ComponentsOf(gameObject))
        if (component->Enabled())
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* FirstEnabledComponent(const GameObject* gameObject) {
    if (!gameObject) return nullptr;
    for (const auto& component : Engine::Detail::ComponentsOf(gameObject))
        if (component->Enabled())
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

}  // namespace Detail

// The first enabled T (a class or an interface) on the transform's object or
// its nearest ancestor that has one: the canvas scaler above a screen, the
// canvas of a graphic.
template <class T>
T* GetComponentInParent(const Transform* transform) {
    for (const Transform* t = transform; t; t = t->Parent())
        if (T* found = Detail::FirstEnabledComponent<T>(t->GetGameObject())) return found;
    return nullptr;
}
}  // namespace Engine::UI
