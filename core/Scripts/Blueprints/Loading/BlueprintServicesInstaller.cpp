/*
 * Tells the container how to make the parts of a table load, in one pass over its bindings. The
 * reader manager is shared, while its fetcher and downloader are bound for it alone, so these
 * bindings hand neither of them to other classes. The configuration is reached through a getter,
 * and the table classes are found by their common interface. The signals are declared last.
 */
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"

#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintDownloader.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Blueprints/Loading/FetchBlueprintInfo.hpp"
#include "core/Scripts/Blueprints/Loading/PreProcessBlueprintMobile.hpp"
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Blueprints {

void BlueprintServicesInstaller::InstallBindings() {
    auto& container = Container();
    container.Bind<PreProcessBlueprintMobile>().AsCached().NonLazy();
    container.Bind<FetchBlueprintInfo>().AsTransient().WhenInjectedInto<BlueprintReaderManager>();
    container.Bind<BlueprintDownloader>().AsTransient().WhenInjectedInto<BlueprintReaderManager>();
    container.Bind<BlueprintReaderManager>().AsCached();
    // The lambda runs when BlueprintConfig is resolved, not here, so OrrinConfig may be bound
    // after this line but must be bound by then.
    container.Bind<BlueprintConfig>()
        .FromResolveGetter<Tarnwell::Scripts::Models::OrrinConfig>(
            [](Tarnwell::Scripts::Models::OrrinConfig& config) {
                return config.GetGameConfig<BlueprintConfig>();
            })
        .AsCached();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindAllTypeDriveFrom<IGenericBlueprintReader>(
        container);
    container.DeclareSignal<LoadBlueprintDataSucceedSignal>();
    container.DeclareSignal<LoadBlueprintDataProgressSignal>();
    container.DeclareSignal<ReadBlueprintProgressSignal>();
}

}  // namespace Blueprints
