#pragma once
// The class-registry entries of the analytics event factories and their
// records, in definition order.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterAnalyticEventsTypes(Engine::Reflection::ModuleBuilder& module);

// Its groups, one unit each so that they build side by side.
void RegisterCommonEventsTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterPelvoEventsTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterFendraEventsTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterQuibbEventsTypes(Engine::Reflection::ModuleBuilder& module);
void RegisterOSTRAEventsTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
