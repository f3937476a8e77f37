/*
 * Registers the ad services and signals in the container. The placeholders are bound behind
 * interfaces, so code that asks for an interface stays the same when another back-end is bound
 * here.
 */
#include "services/ServiceImplementation/AdsServices/AdServiceInstaller.hpp"

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/PreloadAdService.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/AdsServices/AdRevenueTracker/IAdRevenueTracker.hpp"
#include "services/ServiceImplementation/AdsServices/Signal/AppStateChangeSignal.hpp"

namespace ServiceImplementation::AdsServices {

void AdServiceInstaller::InstallBindings() {
    using namespace ::Core::AdsServices;
    Engine::DI::DiContainer& container = Container();
    container.Bind<AdServicesConfig>().AsCached().NonLazy();
    container.BindInterfacesTo<DummyAdServiceIml>().AsCached();
    // These two are bound under one named interface each, unlike the dummy above, which is bound
    // through its interfaces as a group.
    container.Bind<IAOAAdService>().To<DummyAOAAdServiceIml>().AsCached();
    container.Bind<IBackFillAdsService>().To<DummyIBackFillService>().AsCached();
    // Bound under its own class as well as its interfaces, and NonLazy so that it is created even
    // when nothing asks for it.
    container.BindInterfacesAndSelfTo<PreloadAdService>().AsCached().NonLazy();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindAllTypeDriveFrom<
        AdRevenueTracker::IAdRevenueTracker>(container);
    // The lambda is called with a signal class as its template argument, so the set of ad signals
    // is kept in ForEachAdSignal; AppStateChangeSignal is declared separately.
    Signals::ForEachAdSignal([&container]<class TSignal>() { container.DeclareSignal<TSignal>(); });
    container.DeclareSignal<Signal::AppStateChangeSignal>();
}

}  // namespace ServiceImplementation::AdsServices
