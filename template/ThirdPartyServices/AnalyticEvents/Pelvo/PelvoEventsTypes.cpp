/*
 * Registers the Pelvo records with a reflection module, each under its simple name and the Pelvo
 * namespace string, with IEvent as its interface.
 */
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterPelvoEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Pelvo";
    // Needed whichever publisher is built, since the screens' click tracking sends this record
    // without going through the factory.
    module.Class<Pelvo::ButtonClick>("ButtonClick", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::InterstitialAdsSuccess>("InterstitialAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::LevelFailed>("LevelFailed", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::LevelPassed>("LevelPassed", Ns).Interfaces<IEvent>();
    // Shares its simple name with the common, Fendra and OSTRA LevelStart, so Ns is what separates
    // the entries.
    module.Class<Pelvo::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::RewardedAdsSuccess>("RewardedAdsSuccess", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::ShowInterstitialAds>("ShowInterstitialAds", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::ShowRewardedAds>("ShowRewardedAds", Ns).Interfaces<IEvent>();
    module.Class<Pelvo::UIAppear>("UIAppear", Ns).Interfaces<IEvent>();
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
