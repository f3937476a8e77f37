#pragma once
// The attribution tracker: starts the attribution service SDK
// (Engine::Sdk::Attribution) with the app token of AnalyticConfig and sends
// every event it receives as an attribution event whose token is the event's
// (mapped) name, its parameters as callback parameters in their text form.
// Purchases (IapTransactionDidSucceed) go out under the purchase token with
// their revenue and transaction id, ad revenue (AdsRevenueEvent) as an ad
// revenue record. Names are not checked. A parameter whose value is none has
// no text form: it is left out, the event still goes out. Without an app
// token the tracker does not start and sends nothing (logged as an error).
#include <memory>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/DiContainer.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"

namespace ServiceImplementation::AdjustAnalyticTracker {

namespace Data = Core::AnalyticServices::Data;

class AdjustTracker : public Data::BaseTracker {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&, std::shared_ptr<Engine::DI::SignalBus>,
                                    std::shared_ptr<Core::AnalyticServices::AnalyticConfig>,
                                    std::shared_ptr<Data::AnalyticsEventCustomizationConfig>,
                                    Engine::DI::DiContainer&>;
    AdjustTracker(Tarnwell::Scripts::Utilities::ILogService& logService,
                  std::shared_ptr<Engine::DI::SignalBus> signalBus,
                  std::shared_ptr<Core::AnalyticServices::AnalyticConfig> analyticConfig,
                  std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization,
                  Engine::DI::DiContainer& container);

    Engine::Async::CompletionSource<bool>& TrackerReady() override { return trackerReady_; }
    const Data::EventTypeSet* IgnoreEvents() const override;
    const Data::EventNameMap* CustomEventKeys() const override;
    // A new table on every query.
    std::optional<Data::EventDelegateMap> CustomEventDelegates() override;
    void OnChangedProps(const Data::AnalyticDictionary&) override {}
    void OnEvent(const std::string& name, const Data::AnalyticDictionary* data) override;
    Engine::Async::Task<> TrackerSetup() override;
    void SetUserId(const std::string&) override {}

    void TrackIAP(const std::shared_ptr<Data::IEvent>& trackedEvent, const Data::AnalyticDictionary* changedProps);
    void TrackAdsRevenue(const std::shared_ptr<Data::IEvent>& trackedEvent,
                         const Data::AnalyticDictionary* changedProps);

private:
    Tarnwell::Scripts::Utilities::ILogService* logService_;
    std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization_;
    Engine::Async::CompletionSource<bool> trackerReady_;
};

}  // namespace ServiceImplementation::AdjustAnalyticTracker
