/*
 * The two Path overloads differ only in their argument: each fetches the object's transform and
 * passes it to GetPath, so the transform hierarchy alone decides the text.
 */
#include "core/Scripts/Utilities/ExtensionMethod.hpp"

#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts::Utilities::ExtensionMethod {

std::string GetPath(const Engine::Transform& transform) {
    return transform.HierarchyPath();
}

std::string Path(const Engine::GameObject& gameObject) {
    return GetPath(*gameObject.GetTransform());
}

std::string Path(const Engine::Component& component) {
    return GetPath(*component.GetTransform());
}

}  // namespace Tarnwell::Scripts::Utilities::ExtensionMethod
