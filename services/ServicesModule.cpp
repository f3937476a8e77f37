// The outside-service layer lives in this library.
#include "services/ServicesModule.hpp"

#include "engine/Reflection/Registration.hpp"
#include "services/Core/AdsServices/AdsServicesTypes.hpp"

namespace Core {
const char* ServicesModuleName() {
    return "Core";
}

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, ServicesModuleName());
    AdsServices::RegisterAdsServicesTypes(module);
}
}  // namespace Core
