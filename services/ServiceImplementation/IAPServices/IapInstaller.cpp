/*
 * Binds the purchase contract to an implementation whose purchases and restores succeed at once,
 * and declares the signal that carries a restored product's id.
 */
#include "services/ServiceImplementation/IAPServices/IapInstaller.hpp"

#include "engine/DI/SignalBus.hpp"
#include "services/ServiceImplementation/IAPServices/DummyIapServices.hpp"

namespace ServiceImplementation::IAPServices {

void IapInstaller::InstallBindings() {
    Container().Bind<IIapServices>().To<DummyIapServices>().AsCached().NonLazy();
    Container().DeclareSignal<OnRestorePurchaseCompleteSignal>();
}

}  // namespace ServiceImplementation::IAPServices
