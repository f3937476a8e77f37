#include "core/Scripts/Blueprints/BlueprintTypes.hpp"

namespace Blueprints {

void RegisterBlueprintTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, "Tarnwell");
    module.Interface<IGenericBlueprintReader>("IGenericBlueprintReader", BlueprintsNamespace);
    module.Interface<IBlueprintCollection>("IBlueprintCollection", BlueprintsNamespace);
    module.GenericDefinition<BlueprintByRow>("BlueprintByRow`2", BlueprintsNamespace);
    module.GenericDefinition<GenericBlueprintReaderByRow>("GenericBlueprintReaderByRow`2",
                                                          BlueprintsNamespace);
    module.Class<GenericBlueprintReaderByCol>("GenericBlueprintReaderByCol", BlueprintsNamespace)
        .Interfaces<IGenericBlueprintReader>()
        .Abstract();
}

}  // namespace Blueprints
