#pragma once
// The puzzle's entries in the class registry, in definition order; called
// last, after the template's RegisterTypes.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Velmora::Tappel {

const char* GameModuleName();

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Velmora::Tappel
