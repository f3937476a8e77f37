#include "template/TemplateTypes.hpp"

#include "engine/Reflection/Registration.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"

namespace Skerrin {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    module.Class<Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices>(
        "SkerrinSoundServices", "Velmora.Skerrin.Skerrin.Services");
    Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::RegisterAnalyticEventsTypes(module);
}

}  // namespace Skerrin
