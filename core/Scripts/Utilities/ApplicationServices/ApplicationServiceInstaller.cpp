/*
 * Registers the pause service together with the signals it fires, so whoever installs this gets
 * both from one container.
 */
#include "core/Scripts/Utilities/ApplicationServices/ApplicationServiceInstaller.hpp"

#include "core/Scripts/Utilities/ApplicationServices/ApplicationPauseSignal.hpp"
#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"
#include "core/Scripts/Utilities/ApplicationServices/UpdateTimeAfterFocusSignal.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Tarnwell::Scripts::Utilities {

void ApplicationServiceInstaller::InstallBindings() {
    Container()
        .Bind<MinimizeAppService>()
        .FromSource(Engine::DI::NewComponentOnNewGameObject<MinimizeAppService>("MinimizeAppService"))
        .AsSingle()
        .NonLazy();
    // Declaring the signals after the binding is early enough: NonLazy creates the service when
    // the container starts, not while the bindings are being installed.
    Container().DeclareSignal<ApplicationPauseSignal>();
    Container().DeclareSignal<UpdateTimeAfterFocusSignal>();
}

}  // namespace Tarnwell::Scripts::Utilities
