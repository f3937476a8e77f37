#include "template/TemplateTypes.hpp"

#include "engine/Reflection/Registration.hpp"
#include "template/Services/SkerrinSoundServices.hpp"

namespace Skerrin {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    module.Class<Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices>(
        "SkerrinSoundServices", "Velmora.Skerrin.Skerrin.Services");
}

}  // namespace Skerrin
