#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"

#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"
#include "services/Core/AnalyticServices/Data/SessionController.hpp"

namespace Core::AnalyticServices {

void AnalyticServicesInstaller::InstallBindings() {
    auto& container = Container();
    // The reader of the attribution settings, in place before the kit
    // configuration that lists them is loaded (when the container starts);
    // it does nothing when they are registered already.
    AnalyticConfig::RegisterRecordType();
    container.Bind<AnalyticConfig>()
        .FromResolveGetter<Tarnwell::Scripts::Models::OrrinConfig>(
            [](Tarnwell::Scripts::Models::OrrinConfig& config) {
                // A kit configuration without the entry (already reported by
                // GetGameConfig) gets empty settings rather than failing the
                // whole container; the attribution tracker then stays off.
                std::shared_ptr<AnalyticConfig> found = config.GetGameConfig<AnalyticConfig>();
                return found ? found : std::make_shared<AnalyticConfig>();
            })
        .AsCached();
    container.Bind<IAnalyticServices>().To<AnalyticServices>().AsCached();
    container.Bind<Tools::DeviceInfo>().AsCached();
    container.Bind<Data::SessionController>()
        .FromSource(Engine::DI::NewComponentOnNewGameObject<Data::SessionController>())
        .AsSingle()
        .NonLazy();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindAllTypeDriveFrom<Data::BaseTracker>(container);
    container.Bind<Data::AnalyticsEventCustomizationConfig>().AsCached();
    container.DeclareSignal<Signal::EventTrackedSignal>();
    container.DeclareSignal<Signal::SetUserIdSignal>();
    container.DeclareSignal<Signal::AdRevenueSignal>();
}

}  // namespace Core::AnalyticServices
