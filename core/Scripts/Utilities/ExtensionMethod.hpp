#pragma once
// Object paths, JSON text and vector conversions shared across the kit.
#include <array>
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Text/NumberFormat.hpp"

namespace Engine {
class Transform;
class GameObject;
class Component;
}  // namespace Engine

namespace Tarnwell::Scripts::Utilities::ExtensionMethod {

namespace detail {

template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text of the value's own precision: a float is never widened.
        out += Engine::Numbers::ToText(value);
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += nlohmann::json(std::string(std::string_view(value))).dump();
    } else if constexpr (std::ranges::range<T>) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendJson(out, item);
        }
        out += ']';
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

}  // namespace detail

// The JSON text of a value, compact, as the serializer writes it.
template <class T>
std::string ToJson(const T& obj) {
    std::string out;
    detail::AppendJson(out, obj);
    return out;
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
