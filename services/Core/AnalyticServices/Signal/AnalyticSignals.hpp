#pragma once
// The analytics core's signals, declared in the project container.
#include <memory>
#include <string>

#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Core::AnalyticServices::Signal {

// One instance carries every tracked event to every tracker, overwritten for
// each: its contents are valid only while it is being delivered. ChangedProps
// are the user-property changes since the previous event (null when none).
class EventTrackedSignal {
public:
    std::shared_ptr<Data::IEvent> TrackedEvent;
    std::shared_ptr<const Data::AnalyticDictionary> ChangedProps;
};

// Fired when the UserId user property changes.
class SetUserIdSignal {
public:
    std::string UserId;
};

// Carries one ad-revenue record; nothing fires it in this configuration.
class AdRevenueSignal {
public:
    explicit AdRevenueSignal(std::shared_ptr<CommonEvents::AdsRevenueEvent> adsRevenueEvent = nullptr)
        : AdsRevenueEvent(std::move(adsRevenueEvent)) {}
    std::shared_ptr<CommonEvents::AdsRevenueEvent> AdsRevenueEvent;
};

}  // namespace Core::AnalyticServices::Signal
