#pragma once
// Builds the analytics event for each game and ad moment the analytics
// handler reports, and names the template's user properties. The publisher
// chosen when the application is built supplies the one implementation
// (derived from BaseAnalyticEventFactory), so a game's event names and
// parameters are the publisher's without the handler knowing them.
//
// Every event operation returns a new event; an unnamed CustomEvent means
// "nothing to send for this moment" and the handler drops it.
#include <cstdint>
#include <memory>
#include <string>

#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

using EventPtr = std::shared_ptr<Core::AnalyticServices::Data::IEvent>;
using CustomizationConfigPtr = std::shared_ptr<Core::AnalyticServices::Data::AnalyticsEventCustomizationConfig>;

class IAnalyticEventFactory {
public:
    virtual ~IAnalyticEventFactory() = default;

    virtual EventPtr InterstitialEligible(const std::string& place) = 0;
    virtual EventPtr InterstitialShow(std::int32_t level, const std::string& place) = 0;
    virtual EventPtr InterstitialShowCompleted(std::int32_t level, const std::string& place) = 0;
    virtual EventPtr InterstitialShowFail(const std::string& place, const std::string& msg) = 0;
    virtual EventPtr InterstitialClick(const std::string& place) = 0;
    virtual EventPtr InterstitialDownloaded(const std::string& place) = 0;
    virtual EventPtr InterstitialCalled(const std::string& place) = 0;
    virtual EventPtr RewardedInterstitialAdDisplayed(std::int32_t level, const std::string& place) = 0;
    virtual EventPtr RewardedVideoEligible(const std::string& place) = 0;
    virtual EventPtr RewardedVideoOffer(const std::string& place) = 0;
    virtual EventPtr RewardedVideoDownloaded(const std::string& place) = 0;
    virtual EventPtr RewardedVideoCalled(const std::string& place) = 0;
    virtual EventPtr RewardedVideoShow(std::int32_t level, const std::string& place) = 0;
    virtual EventPtr RewardedVideoShowCompleted(std::int32_t level, const std::string& place, bool isRewarded) = 0;
    virtual EventPtr RewardedVideoClick(const std::string& place) = 0;
    virtual EventPtr RewardedVideoShowFail(const std::string& place, const std::string& msg) = 0;
    virtual EventPtr AppOpenCalled() = 0;
    virtual EventPtr AppOpenEligible() = 0;
    virtual EventPtr AppOpenLoadFailed() = 0;
    virtual EventPtr AppOpenLoaded() = 0;
    virtual EventPtr AppOpenFullScreenContentClosed() = 0;
    virtual EventPtr AppOpenFullScreenContentFailed() = 0;
    virtual EventPtr AppOpenFullScreenContentOpened() = 0;
    virtual EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t loseCount) = 0;
    virtual EventPtr LevelStart(std::int32_t level, std::int32_t gold) = 0;
    virtual EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t winCount) = 0;
    virtual EventPtr FirstWin(std::int32_t level, std::int32_t timeSpent) = 0;
    virtual EventPtr LevelSkipped(std::int32_t level, std::int32_t timeSpent) = 0;
    virtual EventPtr EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                         const std::string& source) = 0;
    virtual EventPtr SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                          const std::string& itemName) = 0;
    virtual EventPtr TutorialCompletion(bool success, const std::string& tutorialId) = 0;
    virtual EventPtr BuildingUnlock(bool success) = 0;
    // Called by the handler before every event it tracks, so a publisher can
    // refresh user properties first.
    virtual void ForceUpdateAllProperties() = 0;

    // User-property names.
    virtual std::string LevelMaxProperty() const = 0;
    virtual std::string LastLevelProperty() const = 0;
    virtual std::string LastAdsPlacementProperty() const = 0;
    virtual std::string TotalInterstitialAdsProperty() const = 0;
    virtual std::string TotalRewardedAdsProperty() const = 0;
    virtual std::string TotalVirtualCurrencySpentProperty() const = 0;
    virtual std::string TotalVirtualCurrencyEarnedProperty() const = 0;
    virtual std::string DaysPlayedProperty() const = 0;

    // Event customisation for an attribution partner and for the analytics
    // tracker.
    virtual CustomizationConfigPtr AppsFlyerAnalyticsEventCustomizationConfig() const = 0;
    virtual void SetAppsFlyerAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) = 0;
    virtual CustomizationConfigPtr FireBaseAnalyticsEventCustomizationConfig() const = 0;
    virtual void SetFireBaseAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
