#pragma once
// The foundation kit's entries in the class registry, in definition order;
// called after Engine::RegisterTypes and before the later libraries'.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts {

inline constexpr const char* CoreModuleName = "Tarnwell";

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Tarnwell::Scripts
