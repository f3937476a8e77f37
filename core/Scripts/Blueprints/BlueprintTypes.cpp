/*
 * Enters the blueprint system's interfaces, reader bases and loading classes into a reflection
 * module, then registers the configuration's record type. The templates are entered here only as
 * open definitions; their concrete instances are added by the header's helpers, which refer back
 * to these definitions.
 */
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"

#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintDownloader.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintInfoData.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "core/Scripts/Blueprints/Loading/FetchBlueprintInfo.hpp"
#include "core/Scripts/Blueprints/Loading/PreProcessBlueprintMobile.hpp"
#include "core/Scripts/Models/IGameConfig.hpp"
#include "core/Scripts/Models/ILocalData.hpp"

namespace Blueprints {

void RegisterBlueprintTypes(Engine::Reflection::ModuleBuilder& module) {
    const char* ns = BlueprintsNamespace;
    // Tables and records.
    module.Interface<IGenericBlueprintReader>("IGenericBlueprintReader", ns);
    module.Interface<IBlueprintCollection>("IBlueprintCollection", ns);
    // The suffix counts type parameters, here key and record. RegisterBlueprintCollection names a
    // record-only instance "BlueprintByRow`1", yet links it to this same definition.
    module.GenericDefinition<BlueprintByRow>("BlueprintByRow`2", ns);
    module.GenericDefinition<GenericBlueprintReaderByRow>("GenericBlueprintReaderByRow`2", ns);
    // Not a template, so it is registered in full here. RegisterBlueprintTable names it as a base
    // without registering it, whereas it adds a missing by-row base itself.
    module.Class<GenericBlueprintReaderByCol>("GenericBlueprintReaderByCol", ns)
        .Interfaces<IGenericBlueprintReader>()
        .Abstract();

    // Loading.
    module.Class<BlueprintConfig>("BlueprintConfig", ns).Interfaces<Tarnwell::Scripts::Models::IGameConfig>();
    module.Class<BlueprintInfoData>("BlueprintInfoData", ns)
        .Interfaces<Tarnwell::Scripts::Models::ILocalData>();
    module.Class<LoadBlueprintDataProgressSignal>("LoadBlueprintDataProgressSignal", ns);
    module.Class<ReadBlueprintProgressSignal>("ReadBlueprintProgressSignal", ns);
    module.Class<LoadBlueprintDataSucceedSignal>("LoadBlueprintDataSucceedSignal", ns);
    module.Class<LoadBlueprintDataSignal>("LoadBlueprintDataSignal", ns);
    module.Class<FetchBlueprintInfo>("FetchBlueprintInfo", ns);
    module.Class<BlueprintDownloader>("BlueprintDownloader", ns);
    module.Class<BlueprintReaderManager>("BlueprintReaderManager", ns);
    module.Class<PreProcessBlueprintMobile>("PreProcessBlueprintMobile", ns);
    module.Class<BlueprintServicesInstaller>("BlueprintServicesInstaller", ns);

    // A separate step from the class entry above, which only makes BlueprintConfig known to the
    // module with its interface.
    BlueprintConfig::RegisterRecordType();
}

}  // namespace Blueprints
