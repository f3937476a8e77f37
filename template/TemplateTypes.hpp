#pragma once
// The template library's entries in the class registry; called after the
// outside-service layer's and before the game's (libraries register in layer order).
#include "engine/Reflection/TypeRegistry.hpp"

namespace Skerrin {

// "Skerrin", the module name of the template's classes.
const char* TemplateModuleName();

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Skerrin
