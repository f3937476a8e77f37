#include "template/TemplateTypes.hpp"

#include "engine/Reflection/Registration.hpp"
#include "template/Blueprints/TemplateBlueprintTypes.hpp"
#include "template/Models/TemplateModelTypes.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Signals/TemplateSignalTypes.hpp"

namespace Skerrin {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    Velmora::Skerrin::Skerrin::Blueprints::RegisterTemplateBlueprintTypes(module, registry);
    Velmora::Skerrin::Skerrin::Models::RegisterTemplateModelTypes(module);
    Velmora::Skerrin::Skerrin::Signals::RegisterTemplateSignalTypes(module);
    module.Class<Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices>(
        "SkerrinSoundServices", "Velmora.Skerrin.Skerrin.Services");
}

}  // namespace Skerrin
