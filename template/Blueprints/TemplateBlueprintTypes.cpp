/*
 * Registers all the template's tables by running the shop half, then the progress half, on the
 * same module and registry.
 */
#include "template/Blueprints/TemplateBlueprintTypes.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

void RegisterTemplateBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry) {
    RegisterShopBlueprintTypes(module, registry);
    RegisterProgressBlueprintTypes(module, registry);
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
