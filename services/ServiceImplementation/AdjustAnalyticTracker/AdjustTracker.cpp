/*
 * Forwards analytics events to the attribution SDK. The constructor passes the shared parts to
 * BaseTracker and begins setup, and TrackerSetup either starts the SDK or records a failure in
 * trackerReady_. The delegate table points purchases and ad revenue to methods of their own, while
 * OnEvent builds a named event from a dictionary of parameters.
 */
#include "services/ServiceImplementation/AdjustAnalyticTracker/AdjustTracker.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Sdk/Attribution.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"

namespace ServiceImplementation::AdjustAnalyticTracker {

using Core::AnalyticServices::CommonEvents::AdsRevenueEvent;
using Core::AnalyticServices::CommonEvents::IapTransactionDidSucceed;
using Engine::Reflection::TypeIdOf;

AdjustTracker::AdjustTracker(Tarnwell::Scripts::Utilities::ILogService& logService,
                             std::shared_ptr<Engine::DI::SignalBus> signalBus,
                             std::shared_ptr<Core::AnalyticServices::AnalyticConfig> analyticConfig,
                             std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization,
                             Engine::DI::DiContainer& container)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig), container.Registry()),
      logService_(&logService),
      customization_(std::move(customization)) {
    // Called from this body, when the base and the members are built: during the base constructor,
    // virtual calls would not yet reach this class's overrides and trackerReady_ would not exist.
    BeginSetup();
    // A null customization and an empty map are reported alike, and construction goes on after
    // either.
    if (customization_ == nullptr || customization_->CustomEventKeys.Empty())
        logService_->Error("CustomEventKeys is empty, please Init in your ProjectInstaller");
}

// Null means that no customization was given. Otherwise the pointer leads into the shared config,
// which customization_ keeps alive as long as the tracker; CustomEventKeys follows the same rule.
const Data::EventTypeSet* AdjustTracker::IgnoreEvents() const {
    return customization_ ? &customization_->IgnoreEvents : nullptr;
}

const Data::EventNameMap* AdjustTracker::CustomEventKeys() const {
    return customization_ ? &customization_->CustomEventKeys : nullptr;
}

// The lambdas capture this, so a returned table must not be used after the tracker is destroyed.
std::optional<Data::EventDelegateMap> AdjustTracker::CustomEventDelegates() {
    Data::EventDelegateMap delegates;
    delegates.Add(TypeIdOf<IapTransactionDidSucceed>(),
                  [this](const std::shared_ptr<Data::IEvent>& event, const Data::AnalyticDictionary* changed) {
                      TrackIAP(event, changed);
                  });
    delegates.Add(TypeIdOf<AdsRevenueEvent>(),
                  [this](const std::shared_ptr<Data::IEvent>& event, const Data::AnalyticDictionary* changed) {
                      TrackAdsRevenue(event, changed);
                  });
    return delegates;
}

Engine::Async::Task<> AdjustTracker::TrackerSetup() {
    // Once trackerReady_ is completed, a further call returns here and does not start the SDK
    // again.
    if (trackerReady_.IsCompleted()) co_return;
    Engine::Console::Log("setting up adjust tracker");
    if (analyticConfig == nullptr || analyticConfig->AdjustAppToken().empty()) {
        // Without an app token the service cannot start: the tracker says so
        // and sends nothing, instead of starting an SDK that drops everything.
        Engine::Console::LogError("AnalyticConfig has no adjustAndroidAppToken; the adjust tracker is off.");
        // Failing the source, instead of leaving it open, lets a waiter learn that setup has ended
        // without success.
        trackerReady_.TrySetException(
            Engine::InvalidOperationException("The attribution settings (AnalyticConfig) are missing."));
        co_return;
    }
    Engine::Sdk::AttributionConfig config;
    config.AppToken = analyticConfig->AdjustAppToken();
    config.Environment = analyticConfig->AdjustIsDebug() ? Engine::Sdk::AttributionEnvironment::Sandbox
                                                          : Engine::Sdk::AttributionEnvironment::Production;
    config.SendInBackground = true;
    Engine::Sdk::Attribution::Current()->Start(config);
    // Set only after Start has returned, so a waiter that sees true finds the SDK start already
    // requested.
    trackerReady_.TrySetResult(true);
}

// A null data sends the event with its name alone.
void AdjustTracker::OnEvent(const std::string& name, const Data::AnalyticDictionary* data) {
    Engine::Sdk::AttributionEvent event(name);
    if (data != nullptr) {
        for (const auto& [key, value] : *data) {
            if (value.IsNone()) continue;
            event.AddCallbackParameter(key, value.Text());
        }
    }
    Engine::Sdk::Attribution::Current()->TrackEvent(event);
}

// The property changes in the second parameter are accepted to fit the delegate's signature and
// are not sent.
void AdjustTracker::TrackIAP(const std::shared_ptr<Data::IEvent>& trackedEvent, const Data::AnalyticDictionary*) {
    // The delegate hands over the base type, so the concrete class is checked here. A null event
    // also gives a null cast and takes the error path.
    const auto* purchase = dynamic_cast<const IapTransactionDidSucceed*>(trackedEvent.get());
    if (purchase == nullptr) {
        Engine::Console::LogError("trackedEvent in TrackIAP is not of correct type");
        return;
    }
    Engine::Sdk::AttributionEvent event(analyticConfig ? analyticConfig->AdjustPurchaseToken() : std::string());
    event.TransactionId = purchase->TransactionId;
    // The price is passed as it stands, together with its currency code; no conversion happens
    // here.
    event.SetRevenue(purchase->Price, purchase->CurrencyCode);
    Engine::Sdk::Attribution::Current()->TrackEvent(event);
}

void AdjustTracker::TrackAdsRevenue(const std::shared_ptr<Data::IEvent>& trackedEvent,
                                    const Data::AnalyticDictionary*) {
    const auto* revenue = dynamic_cast<const AdsRevenueEvent*>(trackedEvent.get());
    if (revenue == nullptr) {
        Engine::Console::LogError("trackedEvent in AdsRevenue is not of correct type");
        return;
    }
    // Unlike a purchase, this record has no event token: it goes through TrackAdRevenue, with
    // AdsRevenueSourceId as its Source.
    Engine::Sdk::AttributionAdRevenue record;
    record.Source = revenue->AdsRevenueSourceId;
    record.Revenue = revenue->Revenue;
    record.Currency = revenue->Currency;
    record.Network = revenue->AdNetwork;
    record.AdUnit = revenue->AdUnit;
    record.Placement = revenue->Placement;
    Engine::Sdk::Attribution::Current()->TrackAdRevenue(record);
}

}  // namespace ServiceImplementation::AdjustAnalyticTracker
