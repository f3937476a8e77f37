#pragma once
// The base of the analytics back-ends ("trackers"). A tracker receives every
// event of EventTrackedSignal, waits until its back-end is ready, forwards the
// user-property changes the event carries, and sends the event under its
// back-end name with its parameters:
// - a class in CustomEventDelegates is handed to the tracker's own handler
//   (an IapTransactionDidSucceed with its receipt checked first), and nothing
//   else applies to it;
// - a class in IgnoreEvents (exactly that class) is not sent;
// - a CustomEvent goes out under its EventName with its EventProperties as
//   they are; any other event under GetCorrectName of its class name, with
//   ConvertObjectToDic of its members;
// - an empty name is not sent.
// Naming: a raw name the tracker's CustomEventKeys maps is replaced, any other
// is put in snake case (GameLaunched: game_launched; FirstLaunch:
// first_launch); member names go through the same mapping.
//
// A failure while one tracker handles one event (two members under one key,
// an error of the back-end call) loses that event for that tracker only: it
// is written to the console as an unhandled error, and neither the other
// trackers nor the caller of Track see it. While the readiness is pending,
// events wait in their order of arrival; once it has failed or been
// cancelled, events are dropped.
//
// A subclass creates its readiness and whatever TrackerSetup reads before it
// calls BeginSetup(), which it does first in its constructor body (C++ runs
// no subclass override from the base constructor). The subscriptions end
// with the tracker.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Reflection/TypeRegistry.hpp"
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/Core/AnalyticServices/Signal/AnalyticSignals.hpp"

namespace Core::AnalyticServices::Data {

class BaseTracker {
public:
    BaseTracker(const BaseTracker&) = delete;
    BaseTracker& operator=(const BaseTracker&) = delete;
    virtual ~BaseTracker();

    // Completed when the back-end can take events.
    virtual Engine::Async::CompletionSource<bool>& TrackerReady() = 0;
    // Null: no ignore list, no name mapping.
    virtual const EventTypeSet* IgnoreEvents() const { return nullptr; }
    virtual const EventNameMap* CustomEventKeys() const { return nullptr; }
    // Event classes the tracker handles itself; none when it handles none.
    virtual std::optional<EventDelegateMap> CustomEventDelegates() = 0;
    virtual void OnChangedProps(const AnalyticDictionary& changedProps) = 0;
    // data: null when the event has no parameter dictionary.
    virtual void OnEvent(const std::string& name, const AnalyticDictionary* data) = 0;
    // Prepares the back-end and completes TrackerReady.
    virtual Engine::Async::Task<> TrackerSetup() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    std::string GetCorrectName(std::string_view rawName) const;
    // Public fields, then public properties, each in declaration order with
    // the class's own before inherited ones; keys by GetCorrectName. A second
    // member under one key is the duplicate-key error.
    AnalyticDictionary ConvertObjectToDic(const IEvent& obj) const;
    // A receipt in the store's JSON wrapper ({"Store", "TransactionID",
    // "Payload"}, all non-empty) becomes its payload, with a console warning;
    // anything else stays as it is.
    static std::string CheckReceiptFormat(const std::string& receipt);

protected:
    BaseTracker(std::shared_ptr<Engine::DI::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> config,
                const Engine::Reflection::TypeRegistry& registry);
    // Starts TrackerSetup and waits for it in the background (a failure is
    // written to the console).
    void BeginSetup();

    // Null when the kit configuration lists no AnalyticConfig.
    std::shared_ptr<AnalyticConfig> analyticConfig;

private:
    void EventTracked(const Signal::EventTrackedSignal& signal);
    Engine::Async::Task<> HandleEvent(std::shared_ptr<IEvent> trackedEvent,
                                      std::shared_ptr<const AnalyticDictionary> changedProps);
    void Handle(const std::shared_ptr<IEvent>& trackedEvent, const AnalyticDictionary* changedProps);

    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    const Engine::Reflection::TypeRegistry* registry_;
    Engine::DI::SubscriptionToken eventTrackedToken_;
    Engine::DI::SubscriptionToken setUserIdToken_;
};

}  // namespace Core::AnalyticServices::Data
