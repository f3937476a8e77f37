#pragma once
// The engine library's entries in the class registry; called first, before the
// other libraries' RegisterTypes, in layer order.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Engine {

inline constexpr const char* EngineModuleName = "Engine";

void RegisterTypes(Reflection::TypeRegistry& registry);

}  // namespace Engine
