#pragma once
// The analytics-service tracker: sends every event and user property to the
// analytics service SDK through FirebaseAnalytics, after checking event and
// parameter names and values against the service's limits (FirebaseExtension);
// an event that fails a check is not sent, and the reason is written to the
// console as an error. User properties are sent as JSON text, unchecked.
// Ready as soon as it is constructed.
#include <memory>

#include "engine/DI/Deps.hpp"
#include "engine/DI/DiContainer.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker {

namespace Data = Core::AnalyticServices::Data;

class FirebaseAnalyticTracker : public Data::BaseTracker {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>,
                                    std::shared_ptr<Core::AnalyticServices::AnalyticConfig>,
                                    std::shared_ptr<Data::AnalyticsEventCustomizationConfig>,
                                    Engine::DI::DiContainer&>;
    FirebaseAnalyticTracker(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                            std::shared_ptr<Core::AnalyticServices::AnalyticConfig> analyticConfig,
                            std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization,
                            Engine::DI::DiContainer& container);

    Engine::Async::CompletionSource<bool>& TrackerReady() override { return trackerReady_; }
    const Data::EventTypeSet* IgnoreEvents() const override;
    const Data::EventNameMap* CustomEventKeys() const override;
    std::optional<Data::EventDelegateMap> CustomEventDelegates() override { return std::nullopt; }
    void OnChangedProps(const Data::AnalyticDictionary& changedProps) override;
    void OnEvent(const std::string& name, const Data::AnalyticDictionary* data) override;
    Engine::Async::Task<> TrackerSetup() override;
    void SetUserId(const std::string& userId) override;

    // Every key and value passes the checks; the first failure is written to
    // the console as an error.
    bool CheckConventions(const Data::AnalyticDictionary& data) const;

private:
    std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization_;
    Engine::Async::CompletionSource<bool> trackerReady_;
};

}  // namespace ServiceImplementation::FirebaseAnalyticTracker
