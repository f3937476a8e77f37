// The game template lives in this library.
#include "template/TemplateModule.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "engine/Reflection/Registration.hpp"
#include "template/Services/IInternetService.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Utils/CountryFlags.hpp"

namespace Skerrin {
const char* TemplateModuleName() { return "Skerrin"; }

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    using namespace Velmora::Skerrin::Skerrin;

    constexpr const char* ServicesNs = "Velmora.Skerrin.Skerrin.Services";
    module.Interface<Services::IInternetService>("IInternetService", ServicesNs);
    module.Class<Services::InternetService>("InternetService", ServicesNs)
        .Interfaces<Services::IInternetService, Engine::DI::IInitializable>();

    constexpr const char* UtilsNs = "Velmora.Skerrin.Skerrin.Utils";
    module.Class<Utils::CountryFlags>("CountryFlags", UtilsNs);
    module.Class<Utils::Demo>("Demo", UtilsNs);
}
}  // namespace Skerrin
