/*
 * Enters the Quibb records in the reflection module, each with its short name, a shared namespace
 * string and IEvent as its interface. The function only describes types and creates no record. Its
 * list is kept by hand next to QuibbEvents.hpp, so a record added there needs a line here as well.
 */
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/Quibb/QuibbEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterQuibbEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    // The C++ namespace written with dots. The compiler does not compare the two, so moving the
    // classes means editing this string too. It also separates these entries from records with the
    // same short name in other sets, such as LevelStart of Pelvo or LevelSkipped of OSTRA.
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Quibb";
    module.Class<Quibb::AdInterClick>("AdInterClick", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterFail>("AdInterFail", Ns).Interfaces<IEvent>();
    module.Class<Quibb::AdInterLoad>("AdInterLoad", Ns).Interfaces<IEvent>();
    // Records without fields are registered like the others.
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

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
