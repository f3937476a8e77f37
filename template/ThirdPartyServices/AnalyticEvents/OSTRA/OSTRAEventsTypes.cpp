/*
 * Registers the OSTRA records with a reflection module, pairing each class with its simple name,
 * the OSTRA namespace string and the IEvent interface. It covers the classes of OSTRAEvents.hpp in
 * their order of declaration, which makes the two lists easy to compare when a record is added or
 * removed.
 */
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

#include "template/ThirdPartyServices/AnalyticEvents/OSTRA/OSTRAEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

void RegisterOSTRAEventsTypes(Engine::Reflection::ModuleBuilder& module) {
    using Core::AnalyticServices::Data::IEvent;
    // This has to be kept in step by hand with the namespace in OSTRAEvents.hpp; a mismatch still
    // compiles.
    constexpr const char* Ns = "Velmora.Skerrin.Skerrin.ThirdPartyServices.AnalyticEvents.OSTRA";
    module.Class<OSTRA::BuildingUnlock>("BuildingUnlock", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::EarnVirtualCurrency>("EarnVirtualCurrency", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelComplete>("LevelComplete", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelAchieved>("LevelAchieved", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelFail>("LevelFail", Ns).Interfaces<IEvent>();
    // The Pelvo factory borrows this record and four of the ad records below, so removing their
    // lines would affect more than OSTRA's own events.
    module.Class<OSTRA::LevelSkipped>("LevelSkipped", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::LevelStart>("LevelStart", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::SpendVirtualCurrency>("SpendVirtualCurrency", Ns).Interfaces<IEvent>();
    // Records without fields are registered in the same way as the others; nothing here lists
    // fields.
    module.Class<OSTRA::AdInterCalled>("AdInterCalled", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterClick>("AdInterClick", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterDownloaded>("AdInterDownloaded", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterFail>("AdInterFail", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterLoad>("AdInterLoad", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdInterShow>("AdInterShow", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsIntersEligible>("AdsIntersEligible", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardClick>("AdsRewardClick", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardComplete>("AdsRewardComplete", Ns).Interfaces<IEvent>();
    // The strings keep the mixed "AdsRewarded" and "AdsReward" spellings of the classes. Evening
    // them out here would make the registered names differ from the class names.
    module.Class<OSTRA::AdsRewardedCalled>("AdsRewardedCalled", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardedDownloaded>("AdsRewardedDownloaded", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardEligible>("AdsRewardEligible", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardFail>("AdsRewardFail", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardOffer>("AdsRewardOffer", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::AdsRewardShow>("AdsRewardShow", Ns).Interfaces<IEvent>();
    module.Class<OSTRA::GameTutorialCompletion>("GameTutorialCompletion", Ns).Interfaces<IEvent>();
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
