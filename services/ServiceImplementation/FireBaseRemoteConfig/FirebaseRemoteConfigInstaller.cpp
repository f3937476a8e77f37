#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigInstaller.hpp"

#include "engine/DI/SceneSources.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

void FirebaseRemoteConfigInstaller::InstallBindings() {
    // NonLazy matters because the component's Start begins the fetch: created on demand, it would
    // not fetch until something asked for the configuration.
    Container()
        .BindInterfacesAndSelfTo<FirebaseRemoteConfigMobile>()
        .FromSource(Engine::DI::NewComponentOnNewGameObject<FirebaseRemoteConfigMobile>())
        .AsCached()
        .NonLazy();
}

}  // namespace ServiceImplementation::FireBaseRemoteConfig
