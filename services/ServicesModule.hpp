#pragma once
// The outside-service layer's entries in the class registry, in definition
// order; called after the foundation kit's RegisterTypes and before the
// template's.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Core {

const char* ServicesModuleName();

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Core
