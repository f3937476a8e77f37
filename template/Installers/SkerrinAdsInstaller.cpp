/*
 * Binds the analytics handler and the ad service wrapper, and separately hooks the ads
 * configuration to remote config. The second step only subscribes; the value is copied when the
 * success signal fires.
 */
#include "template/Installers/SkerrinAdsInstaller.hpp"

#include <memory>

#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "template/Services/SkerrinAnalyticHandler.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinAdsInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.BindInterfacesAndSelfTo<Services::SkerrinAnalyticHandler>().AsCached();
    container.BindInterfacesAndSelfTo<ThirdPartyServices::SkerrinAdServiceWrapper>().AsCached();
}

void SkerrinAdsInstaller::ConfigureFirebaseRemoteConfig() {
    using ::ServiceImplementation::FireBaseRemoteConfig::FirebaseRemoteConfigMobile;
    using ::ServiceImplementation::FireBaseRemoteConfig::RemoteConfigInitializeSucceededSignal;
    Engine::DI::DiContainer& container = Container();
    // The bus is resolved at once, so it must already be bound when this is called.
    std::shared_ptr<Engine::DI::SignalBus> bus = container.Resolve<Engine::DI::SignalBus>();
    // The handler keeps a plain pointer and doesn't own the container, which therefore has to
    // outlive every firing of the signal.
    Engine::DI::DiContainer* project = &container;
    bus->Subscribe<RemoteConfigInitializeSucceededSignal>([project](const RemoteConfigInitializeSucceededSignal&) {
        // Both services are resolved inside the handler, so they needn't be bound until the signal
        // arrives. Each firing reads the value again and overwrites the configured minimum pause.
        auto remoteConfig = project->Resolve<FirebaseRemoteConfigMobile>();
        auto adsConfig = project->Resolve<::Core::AdsServices::AdServicesConfig>();
        adsConfig->SetMinPauseSecondToShowAoaAd(remoteConfig->GetRemoteConfigIntValue(MinPauseSecondsToShowAoaKey, 0));
    });
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
