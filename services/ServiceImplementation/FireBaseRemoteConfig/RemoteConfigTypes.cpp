/*
 * Enters the remote-configuration interface, its two implementations, the success signal and the
 * installer in the class registry under one shared namespace text. It only describes the classes;
 * no object is created here.
 */
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigTypes.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigDummyManager.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigInstaller.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

void RegisterRemoteConfigTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* Ns = "ServiceImplementation.FireBaseRemoteConfig";
    module.Interface<IRemoteConfig>("IRemoteConfig", Ns);
    module.Class<RemoteConfigInitializeSucceededSignal>("RemoteConfigInitializeSucceededSignal", Ns);
    // The listed interfaces repeat the class's C++ bases by hand, so a change to its base list
    // needs the same change here. The dummy manager below is entered with IRemoteConfig alone,
    // without the start-up interface.
    module.Class<FirebaseRemoteConfigMobile>("FirebaseRemoteConfigMobile", Ns)
        .Interfaces<IRemoteConfig, Engine::DI::IInitializable>();
    module.Class<FirebaseRemoteConfigDummyManager>("FirebaseRemoteConfigDummyManager", Ns)
        .Interfaces<IRemoteConfig>();
    module.Class<FirebaseRemoteConfigInstaller>("FirebaseRemoteConfigInstaller", Ns);
}

}  // namespace ServiceImplementation::FireBaseRemoteConfig
