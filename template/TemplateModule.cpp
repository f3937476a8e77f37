// The game template lives in this library.
#include "template/TemplateModule.hpp"

#include "engine/Reflection/Registration.hpp"
#include "template/Blueprints/TemplateBlueprintTypes.hpp"
#include "template/Models/TemplateModelTypes.hpp"
#include "template/Signals/TemplateSignalTypes.hpp"

namespace Skerrin {
const char* TemplateModuleName() {
    return "Skerrin";
}

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    Velmora::Skerrin::Skerrin::Blueprints::RegisterTemplateBlueprintTypes(module, registry);
    Velmora::Skerrin::Skerrin::Models::RegisterTemplateModelTypes(module);
    Velmora::Skerrin::Skerrin::Signals::RegisterTemplateSignalTypes(module);
}
}  // namespace Skerrin
