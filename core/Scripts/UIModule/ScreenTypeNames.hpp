#pragma once
// Simple class names of screens and views, from the class registry.
#include <string>

#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::UIModule {

// The registered simple name; an unregistered class gets the compiler's name.
inline std::string SimpleTypeName(Engine::Reflection::TypeId type) {
    if (const auto* info = Engine::Reflection::TypeRegistry::Default().Find(type)) return info->Name;
    return Engine::Reflection::DiagnosticTypeName(type);
}

}  // namespace Tarnwell::Scripts::UIModule
