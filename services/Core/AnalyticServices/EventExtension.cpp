/*
 * Looks up the event's dynamic type, so a reference to the IEvent base still yields the concrete
 * class's registered name, in snake case.
 */
#include "services/Core/AnalyticServices/EventExtension.hpp"

#include "core/Scripts/Utilities/StringExtension.hpp"

namespace Core::AnalyticServices::EventExtension {

std::string ToSnakeCase(const Data::IEvent& trackedEvent, const Engine::Reflection::TypeRegistry& registry) {
    return Tarnwell::Scripts::Utilities::StringExtension::ToSnakeCase(
        registry.Get(Engine::Reflection::DynamicTypeOf(trackedEvent)).Name);
}

}  // namespace Core::AnalyticServices::EventExtension
