#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/CommonEvents/CommonEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Fendra/FendraEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/IAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/OSTRA/OSTRAEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/PelvoAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Quibb/QuibbEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

namespace {

// The registry's simple names are the events' names on the wire.
void RegisterCommonEvents(Engine::Reflection::ModuleBuilder& module) {
    using namespace CommonEvents;
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.CommonEvents";
    module.Class<InterstitialAdEligible>("InterstitialAdEligible", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdDisplayed>("InterstitialAdDisplayed", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdClosed>("InterstitialAdClosed", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdDisplayedFailed>("InterstitialAdDisplayedFailed", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdClicked>("InterstitialAdClicked", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdDownloaded>("InterstitialAdDownloaded", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdCalled>("InterstitialAdCalled", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdLoadFailed>("InterstitialAdLoadFailed", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdEligible>("RewardedAdEligible", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdOffer>("RewardedAdOffer", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdLoaded>("RewardedAdLoaded", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdCalled>("RewardedAdCalled", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdDisplayed>("RewardedAdDisplayed", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdCompleted>("RewardedAdCompleted", Ns).Interfaces<IEvent>();
    module.Class<RewardedSkipped>("RewardedSkipped", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdLoadFailed>("RewardedAdLoadFailed", Ns).Interfaces<IEvent>();
    module.Class<RewardedAdLoadClicked>("RewardedAdLoadClicked", Ns).Interfaces<IEvent>();
    module.Class<AppOpenCalled>("AppOpenCalled", Ns).Interfaces<IEvent>();
    module.Class<AppOpenEligible>("AppOpenEligible", Ns).Interfaces<IEvent>();
    module.Class<AppOpenLoadFailed>("AppOpenLoadFailed", Ns).Interfaces<IEvent>();
    module.Class<AppOpenLoaded>("AppOpenLoaded", Ns).Interfaces<IEvent>();
    module.Class<AppOpenFullScreenContentClosed>("AppOpenFullScreenContentClosed", Ns).Interfaces<IEvent>();
    module.Class<AppOpenFullScreenContentFailed>("AppOpenFullScreenContentFailed", Ns).Interfaces<IEvent>();
    module.Class<AppOpenFullScreenContentOpened>("AppOpenFullScreenContentOpened", Ns).Interfaces<IEvent>();
    module.Class<LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<LevelWin>("LevelWin", Ns).Interfaces<IEvent>();
    module.Class<LevelLose>("LevelLose", Ns).Interfaces<IEvent>();
    module.Class<FirstWin>("FirstWin", Ns).Interfaces<IEvent>();
    module.Class<LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<EarnVirtualCurrency>("EarnVirtualCurrency", Ns).Interfaces<IEvent>();
    module.Class<SpendVirtualCurrency>("SpendVirtualCurrency", Ns).Interfaces<IEvent>();
    module.Class<TutorialCompletion>("TutorialCompletion", Ns).Interfaces<IEvent>();
    module.Class<BuildingUnlock>("BuildingUnlock", Ns).Interfaces<IEvent>();
}

void RegisterPelvoEvents(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Pelvo";
    module.Class<Pelvo::ButtonClick>("ButtonClick", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::InterstitialAdsSuccess>("InterstitialAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::LevelFailed>("LevelFailed", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::LevelPassed>("LevelPassed", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::RewardedAdsSuccess>("RewardedAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::ShowInterstitialAds>("ShowInterstitialAds", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::ShowRewardedAds>("ShowRewardedAds", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::UIAppear>("UIAppear", Ns).Interfaces<IEvent>();
}

void RegisterFendraEvents(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Fendra";
    module.Class<Fendra::InterstitialShow>("InterstitialShow", Ns).Interfaces<IEvent>();
    module.Class<Fendra::InterstitialShowCompleted>("InterstitialShowCompleted", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelLose>("LevelLose", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelWin>("LevelWin", Ns).Interfaces<IEvent>();
    module.Class<Fendra::RewardedAdsShowCompleted>("RewardedAdsShowCompleted", Ns).Interfaces<IEvent>();
    module.Class<Fendra::RewardedVideoShow>("RewardedVideoShow", Ns).Interfaces<IEvent>();
}

void RegisterQuibbEvents(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Quibb";
    module.Class<Quibb::AdInterClick>("AdInterClick", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterFail>("AdInterFail", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterLoad>("AdInterLoad", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterRequest>("AdInterRequest", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterShow>("AdInterShow", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardClick>("AdsRewardClick", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardComplete>("AdsRewardComplete", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardedLoaded>("AdsRewardedLoaded", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardFail>("AdsRewardFail", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardOffer>("AdsRewardOffer", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdsRewardShow>("AdsRewardShow", Ns).Interfaces<IEvent>();
    module.Class<Quibb::ButtonClick>("ButtonClick", Ns).Interfaces<IEvent>();
    module.Class<Quibb::InterstitialAdsSuccess>("InterstitialAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Quibb::LevelFailed>("LevelFailed", Ns).Interfaces<IEvent>();
    module.Class<Quibb::LevelPassed>("LevelPassed", Ns).Interfaces<IEvent>();
    module.Class<Quibb::LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<Quibb::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<Quibb::RewardedAdsSuccess>("RewardedAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Quibb::ShowInterstitialAds>("ShowInterstitialAds", Ns).Interfaces<IEvent>();
    module.Class<Quibb::ShowRewardedAds>("ShowRewardedAds", Ns).Interfaces<IEvent>();
    module.Class<Quibb::UIAppear>("UIAppear", Ns).Interfaces<IEvent>();
}

void RegisterOSTRAEvents(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.OSTRA";
    module.Class<OSTRA::BuildingUnlock>("BuildingUnlock", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::EarnVirtualCurrency>("EarnVirtualCurrency", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelComplete>("LevelComplete", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelAchieved>("LevelAchieved", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelFail>("LevelFail", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::SpendVirtualCurrency>("SpendVirtualCurrency", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterCalled>("AdInterCalled", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterClick>("AdInterClick", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterDownloaded>("AdInterDownloaded", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterFail>("AdInterFail", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterLoad>("AdInterLoad", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterShow>("AdInterShow", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsIntersEligible>("AdsIntersEligible", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardClick>("AdsRewardClick", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardComplete>("AdsRewardComplete", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardedCalled>("AdsRewardedCalled", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardedDownloaded>("AdsRewardedDownloaded", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardEligible>("AdsRewardEligible", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardFail>("AdsRewardFail", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardOffer>("AdsRewardOffer", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardShow>("AdsRewardShow", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::GameTutorialCompletion>("GameTutorialCompletion", Ns).Interfaces<IEvent>();
}

}  // namespace

void RegisterAnalyticEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents";
    module.Interface<IAnalyticEventFactory>("IAnalyticEventFactory", Ns);
    RegisterCommonEvents(module);
    RegisterPelvoEvents(module);
    RegisterFendraEvents(module);
    RegisterQuibbEvents(module);
    RegisterOSTRAEvents(module);
    // Never bound itself: publishers bind their subclass.
    module.Class<BaseAnalyticEventFactory>("BaseAnalyticEventFactory", Ns)
        .Interfaces<IAnalyticEventFactory>()
        .Abstract();
    // The one publisher factory the build names (TAPPEL_ANALYTICS_PUBLISHER):
    // discovery binds every concrete factory, and the analytics handler
    // accepts exactly one.
#if defined(TAPPEL_PUBLISHER_PELVO)
    module.Class<PelvoAnalyticEventFactory>("PelvoAnalyticEventFactory", Ns).Base<BaseAnalyticEventFactory>();
#endif
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
