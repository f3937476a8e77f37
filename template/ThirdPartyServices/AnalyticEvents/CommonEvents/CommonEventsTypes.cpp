/*
 * Adds the shared analytics events to a reflection module, each under a simple name and one common
 * namespace string, with IEvent declared as its interface. The function keeps no state of its own:
 * its whole effect is on the builder passed in. The classes come from CommonEvents.hpp, so an
 * event added there also needs a line here before this function registers it.
 */
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/CommonEvents/CommonEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

// The registry's simple names are the events' names on the wire.
void RegisterCommonEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    using namespace CommonEvents;
    using Core::AnalyticServices::Data::IEvent;
    // A string literal lives for the whole run, so the pointer stays valid after this function
    // returns. The compiler does not check the text against the C++ namespace, so moving the
    // events means changing both.
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.CommonEvents";
    module.Class<InterstitialAdEligible>("InterstitialAdEligible", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdDisplayed>("InterstitialAdDisplayed", Ns).Interfaces<IEvent>();
    module.Class<InterstitialAdClosed>("InterstitialAdClosed", Ns).Interfaces<IEvent>();
    // The template argument and the string are independent. Renaming the class without editing the
    // string still compiles and keeps the old wire name.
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
    // The other rewarded entries have "Ad" in their names; this one follows its class, which has
    // none.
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
    // Fendra and OSTRA also have a LevelStart and a LevelSkipped. The simple names are equal, so
    // the namespace string is what tells the entries apart.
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

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
