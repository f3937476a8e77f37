/*
 * Turns level and ad moments into analytics records: each override returns one newly allocated
 * record and leaves its further handling to the caller. The constructor also gives the base class
 * two customisation objects, one filled by the helper in the unnamed namespace and one left empty.
 * The overrides change no state of the factory. Two of them ask the internet service and one asks
 * the level data controller, so both objects must outlive the factory.
 */
#include "template/ThirdPartyServices/AnalyticEvents/PelvoAnalyticEventFactory.hpp"

#include <utility>

#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/OSTRA/OSTRAEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

using Core::AnalyticServices::Data::AnalyticsEventCustomizationConfig;
using Engine::Reflection::TypeIdOf;

namespace {

// Builds a new configuration on each call. Events are ignored by type but renamed by string: after
// a class is renamed, the ignore list stops compiling, while an outdated string key below goes
// unnoticed by the compiler.
CustomizationConfigPtr AttributionPartnerConfig() {
    auto config = std::make_shared<AnalyticsEventCustomizationConfig>();
    config->IgnoreEvents.Add(TypeIdOf<Core::AnalyticServices::CommonEvents::GameStarted>());
    // The id belongs to the OSTRA class alone; a class of the same short name in another namespace
    // is a different type and needs its own entry.
    config->IgnoreEvents.Add(TypeIdOf<OSTRA::AdInterClick>());
    config->IgnoreEvents.Add(TypeIdOf<OSTRA::AdInterFail>());
    config->IgnoreEvents.Add(TypeIdOf<OSTRA::AdsRewardFail>());
    // RewardedVideoOffer below builds exactly this type.
    config->IgnoreEvents.Add(TypeIdOf<OSTRA::AdsRewardOffer>());
    auto& names = config->CustomEventKeys;
    names.Add("BannerShown", "af_banner_shown");
    names.Add("LevelComplete", "af_level_achieved");
    names.Add("AdInterLoad", "af_inters_api_called");
    names.Add("AdInterShow", "af_inters_displayed");
    names.Add("AdInterDownloaded", "af_inters_ad_eligible");
    names.Add("AdsRewardClick", "af_rewarded_ad_eligible");
    names.Add("AdsRewardedDownloaded", "af_rewarded_api_called");
    names.Add("AdsRewardShow", "af_rewarded_displayed");
    names.Add("AdsRewardComplete", "af_rewarded_ad_completed");
    return config;
}

}  // namespace

PelvoAnalyticEventFactory::PelvoAnalyticEventFactory(
    std::shared_ptr<Engine::DI::SignalBus> signalBus, Core::AnalyticServices::IAnalyticServices& analyticServices,
    Services::IInternetService& internetService, Models::Controllers::SkerrinLevelDataController& levelDataController)
    : BaseAnalyticEventFactory(std::move(signalBus), analyticServices),
      internetService_(internetService),
      levelDataController_(levelDataController) {
    SetAppsFlyerAnalyticsEventCustomizationConfig(AttributionPartnerConfig());
    SetFireBaseAnalyticsEventCustomizationConfig(std::make_shared<AnalyticsEventCustomizationConfig>());
}

EventPtr PelvoAnalyticEventFactory::InterstitialShow(std::int32_t, const std::string& place) {
    return std::make_shared<Pelvo::ShowInterstitialAds>(internetService_.IsInternetAvailable(), place);
}

EventPtr PelvoAnalyticEventFactory::InterstitialShowCompleted(std::int32_t, const std::string& place) {
    return std::make_shared<Pelvo::InterstitialAdsSuccess>(place);
}

EventPtr PelvoAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
    return std::make_shared<OSTRA::AdsRewardEligible>(place);
}

EventPtr PelvoAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
    return std::make_shared<OSTRA::AdsRewardOffer>(place);
}

// The place is dropped here and in RewardedVideoCalled, because both records are built without
// arguments.
EventPtr PelvoAnalyticEventFactory::RewardedVideoDownloaded(const std::string&) {
    return std::make_shared<OSTRA::AdsRewardedDownloaded>();
}

EventPtr PelvoAnalyticEventFactory::RewardedVideoCalled(const std::string&) {
    return std::make_shared<OSTRA::AdsRewardedCalled>();
}

EventPtr PelvoAnalyticEventFactory::RewardedVideoShow(std::int32_t, const std::string& place) {
    return std::make_shared<Pelvo::ShowRewardedAds>(internetService_.IsInternetAvailable(), place);
}

EventPtr PelvoAnalyticEventFactory::RewardedVideoShowCompleted(std::int32_t, const std::string& place,
                                                               bool isRewarded) {
    // One record type reports both outcomes: isRewarded true gives "success", false gives "skip".
    return std::make_shared<Pelvo::RewardedAdsSuccess>(place, isRewarded ? "success" : "skip");
}

EventPtr PelvoAnalyticEventFactory::LevelStart(std::int32_t level, std::int32_t) {
    // Restart is true only if the stored status is already Passed; a level played before but
    // holding another status is reported as false. The level must have a record, since its status
    // is read directly.
    const bool restart = levelDataController_.GetLevelData(level)->LevelStatus == Models::LevelData::Status::Passed;
    return std::make_shared<Pelvo::LevelStart>(level, restart);
}

// Only level and time reach the record; the win count is dropped, as LevelLose drops its lose
// count.
EventPtr PelvoAnalyticEventFactory::LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t) {
    return std::make_shared<Pelvo::LevelPassed>(level, timeSpent);
}

EventPtr PelvoAnalyticEventFactory::LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t) {
    return std::make_shared<Pelvo::LevelFailed>(level, timeSpent);
}

EventPtr PelvoAnalyticEventFactory::LevelSkipped(std::int32_t level, std::int32_t timeSpent) {
    return std::make_shared<OSTRA::LevelSkipped>(level, timeSpent);
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
