#pragma once
// The template's data tables and their rows in the class registry (the
// template's RegisterTypes calls it). Every table is read from the packaged
// resources, for client and server alike.
#include "engine/Reflection/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

inline constexpr const char* BlueprintsNamespace = "Velmora.Skerrin.Skerrin.Blueprints";

void RegisterTemplateBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry);

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
