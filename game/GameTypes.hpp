#pragma once
// The game library's entries in the class registry; called after the
// template's RegisterTypes (libraries register in layer order).
#include "engine/Reflection/TypeRegistry.hpp"

namespace Velmora::Tappel {

// "Velmora.Tappel", the module name of the game's classes.
const char* GameModuleName();

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Velmora::Tappel
