#pragma once
// The defaults of every analytics event factory: each moment becomes the
// matching common record (CommonEvents), three moments (rewarded interstitial
// shown, rewarded clicked, rewarded show failed) become an unnamed
// CustomEvent that the handler drops, and the user properties get the
// template's names. A publisher derives from it and overrides only what it
// sends differently:
//
//     class MyPublisherFactory : public BaseAnalyticEventFactory {
//     public:
//         using BaseAnalyticEventFactory::BaseAnalyticEventFactory;
//         EventPtr LevelStart(std::int32_t level, std::int32_t gold) override;
//     };
//
// On its own, the factory turns every AdRevenueSignal into the custom event
// EvenName() ("ad_impression") and tracks it directly on the analytics
// service, bypassing the handler.
//
// The class is abstract for discovery (never bound itself) although every
// operation has a body. It keeps no state between calls: every operation
// returns a new record.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "services/Core/AnalyticServices/Signal/AnalyticSignals.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/IAnalyticEventFactory.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

class BaseAnalyticEventFactory : public IAnalyticEventFactory {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>, Core::AnalyticServices::IAnalyticServices&>;

    // Subscribes the ad-revenue handler; the subscription ends with the factory.
    BaseAnalyticEventFactory(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                             Core::AnalyticServices::IAnalyticServices& analyticServices);
    BaseAnalyticEventFactory(const BaseAnalyticEventFactory&) = delete;
    BaseAnalyticEventFactory& operator=(const BaseAnalyticEventFactory&) = delete;
    ~BaseAnalyticEventFactory() override;

    EventPtr InterstitialEligible(const std::string& place) override;
    EventPtr InterstitialShow(std::int32_t level, const std::string& place) override;
    EventPtr InterstitialShowCompleted(std::int32_t level, const std::string& place) override;
    EventPtr InterstitialShowFail(const std::string& place, const std::string& msg) override;
    EventPtr InterstitialClick(const std::string& place) override;
    EventPtr InterstitialDownloaded(const std::string& place) override;
    EventPtr InterstitialCalled(const std::string& place) override;
    EventPtr RewardedInterstitialAdDisplayed(std::int32_t level, const std::string& place) override;
    EventPtr RewardedVideoEligible(const std::string& place) override;
    EventPtr RewardedVideoOffer(const std::string& place) override;
    EventPtr RewardedVideoDownloaded(const std::string& place) override;
    EventPtr RewardedVideoCalled(const std::string& place) override;
    EventPtr RewardedVideoShow(std::int32_t level, const std::string& place) override;
    EventPtr RewardedVideoShowCompleted(std::int32_t level, const std::string& place, bool isRewarded) override;
    EventPtr RewardedVideoClick(const std::string& place) override;
    EventPtr RewardedVideoShowFail(const std::string& place, const std::string& msg) override;
    EventPtr AppOpenCalled() override;
    EventPtr AppOpenEligible() override;
    EventPtr AppOpenLoadFailed() override;
    EventPtr AppOpenLoaded() override;
    EventPtr AppOpenFullScreenContentClosed() override;
    EventPtr AppOpenFullScreenContentFailed() override;
    EventPtr AppOpenFullScreenContentOpened() override;
    EventPtr LevelStart(std::int32_t level, std::int32_t gold) override;
    EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t winCount) override;
    EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t loseCount) override;
    EventPtr FirstWin(std::int32_t level, std::int32_t timeSpent) override;
    EventPtr LevelSkipped(std::int32_t level, std::int32_t timeSpent) override;
    EventPtr EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                 const std::string& source) override;
    EventPtr SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                  const std::string& itemName) override;
    EventPtr TutorialCompletion(bool success, const std::string& tutorialId) override;
    EventPtr BuildingUnlock(bool success) override;
    void ForceUpdateAllProperties() override {}

    std::string LevelMaxProperty() const override { return "level_max"; }
    std::string LastLevelProperty() const override { return "last_level"; }
    std::string LastAdsPlacementProperty() const override { return "last_placement"; }
    std::string TotalInterstitialAdsProperty() const override { return "total_interstitial_ads"; }
    std::string TotalRewardedAdsProperty() const override { return "total_rewarded_ads"; }
    std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
    std::string TotalVirtualCurrencyEarnedProperty() const override { return "total_earned"; }
    std::string DaysPlayedProperty() const override { return "days_played"; }

    // Fresh, empty configs from construction. Setting none stores a fresh
    // empty config, so a tracker handed it always has one to read.
    CustomizationConfigPtr AppsFlyerAnalyticsEventCustomizationConfig() const override { return appsFlyerConfig_; }
    void SetAppsFlyerAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) override;
    CustomizationConfigPtr FireBaseAnalyticsEventCustomizationConfig() const override { return fireBaseConfig_; }
    void SetFireBaseAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) override;

    // The name of the ad-revenue custom event.
    virtual std::string EvenName() const { return evenName_; }

protected:
    Core::AnalyticServices::IAnalyticServices& Analytics() const { return *analyticServices_; }

private:
    void OnAdRevenue(const Core::AnalyticServices::Signal::AdRevenueSignal& signal);

    CustomizationConfigPtr appsFlyerConfig_;
    CustomizationConfigPtr fireBaseConfig_;
    std::string evenName_;
    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    Core::AnalyticServices::IAnalyticServices* analyticServices_;
    Engine::DI::SubscriptionToken adRevenueToken_;
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
