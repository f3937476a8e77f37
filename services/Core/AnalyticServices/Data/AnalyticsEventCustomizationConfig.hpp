#pragma once
// One tracker's customisation: events it does not send, and names it sends
// in place of raw class or member names.
#include <functional>
#include <memory>
#include <string>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "engine/Reflection/TypeId.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Core::AnalyticServices::Data {

using EventTypeSet = Engine::OrderedSet<Engine::Reflection::TypeId>;
using EventNameMap = Engine::OrderedMap<std::string, std::string>;

class AnalyticsEventCustomizationConfig {
public:
    // Event classes not sent: exactly these classes, not their subclasses.
    EventTypeSet IgnoreEvents;
    // Raw name (an event class or member name as declared, "LevelStart") to
    // the name the back-end receives.
    EventNameMap CustomEventKeys;
};

// A tracker's own handler of one event class: the event and the changed
// properties (null when none).
using EventDelegate = std::function<void(const std::shared_ptr<IEvent>&, const AnalyticDictionary*)>;
using EventDelegateMap = Engine::OrderedMap<Engine::Reflection::TypeId, EventDelegate>;

}  // namespace Core::AnalyticServices::Data
