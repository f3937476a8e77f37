#pragma once
// Small operations on engine types.
#include "engine/Math/Color.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::Utilities::EngineExtension {

// The same red, green and blue with the given alpha.
constexpr Engine::Color CloneAndSetAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

// The object's component of type T; a new one added to the object when there
// is none, or when the one there has been destroyed.
template <class T>
T* GetOrAddComponent(Engine::GameObject& gameObject) {
    T* existing = gameObject.GetComponent<T>();
    if (existing != nullptr && !existing->IsDestroyed()) return existing;
    return gameObject.AddComponent<T>();
}

template <class T>
T* GetOrAddComponent(Engine::Transform& transform) {
    return GetOrAddComponent<T>(*transform.GetGameObject());
}

}  // namespace Tarnwell::Scripts::Utilities::EngineExtension
