/*
 * Enters the reward classes in the class registry under one namespace name, each with the
 * interface or base class it is to be found by.
 */
#include "template/Services/Rewards/SkerrinRewardTypes.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "template/Services/Rewards/ISkerrinBaseReward.hpp"
#include "template/Services/Rewards/SkerrinBaseReward.hpp"
#include "template/Services/Rewards/SkerrinGetRealRewardHelper.hpp"
#include "template/Services/Rewards/SkerrinHandleRewardServices.hpp"
#include "template/Services/Rewards/SkerrinRewardKinds.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void RegisterRewardTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* ns = "Velmora.Skerrin.Skerrin.Services";
    module.Interface<ISkerrinBaseReward>("ISkerrinBaseReward", ns);
    // The interface is stated on the base alone; the kinds below reach it through their Base link,
    // so a new kind needs that link too.
    module.Class<SkerrinBaseReward>("SkerrinBaseReward", ns).Interfaces<ISkerrinBaseReward>();
    module.Class<SkerrinCoinReward>("SkerrinCoinReward", ns).Base<SkerrinBaseReward>();
    module.Class<SkerrinItemReward>("SkerrinItemReward", ns).Base<SkerrinBaseReward>();
    module.Class<SkerrinRemoveAdReward>("SkerrinRemoveAdReward", ns).Base<SkerrinBaseReward>();
    module.Class<SkerrinGetRealRewardHelper>("SkerrinGetRealRewardHelper", ns);
    // Listed under the start-up interface, whose Initialize fills the handler table and subscribes
    // to the signals.
    module.Class<SkerrinHandleRewardServices>("SkerrinHandleRewardServices", ns)
        .Interfaces<Engine::DI::IInitializable>();
}

}  // namespace Velmora::Skerrin::Skerrin::Services
