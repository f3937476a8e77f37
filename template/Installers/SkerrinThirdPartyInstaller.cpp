/*
 * Installs ads, analytics and remote configuration, loads the outside-services configuration and
 * binds the analytics event factories. It does more than register bindings: the configuration is
 * loaded on the spot and the factories are resolved at once, because the tracker's event
 * customisation is a value read from one of them.
 */
#include "template/Installers/SkerrinThirdPartyInstaller.hpp"

#include <memory>
#include <vector>

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/DiContainer.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/ServiceImplementation/AdsServices/AdServiceInstaller.hpp"
#include "services/ServiceImplementation/Configs/ThirdPartiesConfig.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigInstaller.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalyticTracker.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/IAnalyticEventFactory.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinThirdPartyInstaller::InstallBindings() {
    using ::ServiceImplementation::Configs::ThirdPartiesConfig;
    namespace Events = ThirdPartyServices::AnalyticEvents;
    Engine::DI::DiContainer& container = Container();

    ::ServiceImplementation::AdsServices::AdServiceInstaller::Install(container);
    ::Core::AnalyticServices::AnalyticServicesInstaller::Install(container);
    ::ServiceImplementation::FireBaseRemoteConfig::FirebaseRemoteConfigInstaller::Install(container);

    // The record type has to be registered before the next line loads a record of it.
    ThirdPartiesConfig::RegisterRecordType();
    container.Bind<ThirdPartiesConfig>().FromInstance(ThirdPartiesConfig::LoadFromResources()).AsSingle();

    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<
        Events::BaseAnalyticEventFactory>(container);
    // Resolving here constructs the factories during installation, so they cannot inject anything
    // that the root installer binds after this step.
    const std::vector<std::shared_ptr<Events::IAnalyticEventFactory>> factories =
        container.ResolveAll<Events::IAnalyticEventFactory>();
    // With no factory there is no customisation to bind, and front() on an empty vector would be
    // undefined.
    if (factories.empty()) return;
    // The condition confines this value to FirebaseAnalyticTracker; another class that injects the
    // same type does not get it from here.
    container.Bind<::Core::AnalyticServices::Data::AnalyticsEventCustomizationConfig>()
        .FromInstance(factories.front()->FireBaseAnalyticsEventCustomizationConfig())
        .WhenInjectedInto<::ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalyticTracker>();
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
