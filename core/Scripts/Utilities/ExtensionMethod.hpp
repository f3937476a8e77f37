#pragma once
// Object paths, JSON text and vector conversions shared across the kit.
#include <array>
#include <string>

#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Text/Json.hpp"

namespace Engine {
class Transform;
class GameObject;
class Component;
}  // namespace Engine

namespace Tarnwell::Scripts::Utilities::ExtensionMethod {

// The JSON text of any value with a JSON form (a record with a field list, a
// single value, a list, a map...), compact, as the serializer writes it by
// default. Serializer errors pass to the caller.
template <class T>
std::string ToJson(const T& obj) {
    return Engine::Json::Serialize(obj);
}

// The names from the root object down to this one, joined by "/"; a root
// object gives its own name.
std::string GetPath(const Engine::Transform& transform);
std::string Path(const Engine::GameObject& gameObject);
std::string Path(const Engine::Component& component);

// Plain two- and three-component vectors as the engine's vectors.
constexpr Engine::Vector2 AsEngineVector2(const std::array<float, 2>& vector) {
    return {vector[0], vector[1]};
}
constexpr Engine::Vector3 AsEngineVector3(const std::array<float, 3>& vector) {
    return {vector[0], vector[1], vector[2]};
}

}  // namespace Tarnwell::Scripts::Utilities::ExtensionMethod
