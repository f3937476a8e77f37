#pragma once
// The class-registry entries of the analytics event factories and their
// records, in definition order.
#include "engine/Reflection/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterAnalyticEventsTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
