#pragma once
// The snake-case form of an event's class name, from the class registry.
#include <string>

#include "engine/Reflection/TypeRegistry.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Core::AnalyticServices::EventExtension {

std::string ToSnakeCase(const Data::IEvent& trackedEvent,
                        const Engine::Reflection::TypeRegistry& registry = Engine::Reflection::TypeRegistry::Default());

}  // namespace Core::AnalyticServices::EventExtension
