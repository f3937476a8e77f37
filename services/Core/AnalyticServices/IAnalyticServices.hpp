#pragma once
// The one entry point through which the program reports analytics: events
// (Track) and user properties (the shared UserProperties store). Tracking
// opens with Start; events tracked earlier wait and are handed over, in the
// order tracked, at the end of Start.
#include <memory>

#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Core::AnalyticServices {

namespace Data {
class UserProperties;
}

class IAnalyticServices {
public:
    virtual ~IAnalyticServices() = default;
    virtual Data::UserProperties& UserProperties() = 0;
    // Opens tracking (once).
    virtual void Start() = 0;
    // Hands the event to every tracker; at once when tracking is open.
    virtual void Track(std::shared_ptr<Data::IEvent> trackedEvent) = 0;
};

}  // namespace Core::AnalyticServices
