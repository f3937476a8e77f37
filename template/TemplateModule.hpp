#pragma once
// The game template's entries in the class registry, in definition order;
// called after the outside-service layer's RegisterTypes and before the game's.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Skerrin {

const char* TemplateModuleName();

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Skerrin
