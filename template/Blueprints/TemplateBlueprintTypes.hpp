#pragma once
// The template's data tables and their rows in the class registry (the
// template's RegisterTypes calls it). Every table is read from the packaged
// resources, for client and server alike.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

inline constexpr const char* BlueprintsNamespace = "Velmora.Skerrin.Skerrin.Blueprints";

void RegisterTemplateBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry);

// Its halves, one unit each so that they build side by side: the shop's tables
// (currencies, items, categories, shop, rewards, packs), then the progress
// tables (levels, daily rewards, notifications, misc parameters).
void RegisterShopBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                Engine::Reflection::TypeRegistry& registry);
void RegisterProgressBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry);

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
