#pragma once
// Registers the analytics core, its events and the two trackers
// (Core::RegisterTypes calls it).
#include "engine/DI/Registration.hpp"

namespace Core::AnalyticServices {

void RegisterAnalyticServicesTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Core::AnalyticServices
