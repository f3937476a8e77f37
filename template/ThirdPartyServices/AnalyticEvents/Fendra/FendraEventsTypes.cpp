/*
 * Registers the Fendra records with a reflection module, each under its simple name and the Fendra
 * namespace string, with IEvent as its interface.
 */
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/Fendra/FendraEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterFendraEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.Fendra";
    module.Class<Fendra::InterstitialShow>("InterstitialShow", Ns).Interfaces<IEvent>();
    module.Class<Fendra::InterstitialShowCompleted>("InterstitialShowCompleted", Ns).Interfaces<IEvent>();
    // LevelLose, LevelSkipped, LevelStart and LevelWin have the same simple names as common
    // events. The Fendra:: qualifier picks the right class here, and Ns keeps the registered
    // entries distinct.
    module.Class<Fendra::LevelLose>("LevelLose", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<Fendra::LevelWin>("LevelWin", Ns).Interfaces<IEvent>();
    module.Class<Fendra::RewardedAdsShowCompleted>("RewardedAdsShowCompleted", Ns).Interfaces<IEvent>();
    module.Class<Fendra::RewardedVideoShow>("RewardedVideoShow", Ns).Interfaces<IEvent>();
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
