// The outside-service layer lives in this library.
#include "services/ServicesModule.hpp"

#include "engine/DI/Registration.hpp"
#include "services/Core/AdsServices/AdsServicesTypes.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesTypes.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigTypes.hpp"

namespace Core {
const char* ServicesModuleName() {
    return "Core";
}

// The three groups are entered through one builder and so share the module name. The order of the
// calls sets the order of the entries: analytics, then advertising, then remote configuration; a
// new group's place therefore matters.
void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    Engine::Reflection::ModuleBuilder module(registry, ServicesModuleName());
    AnalyticServices::RegisterAnalyticServicesTypes(module);
    AdsServices::RegisterAdsServicesTypes(module);
    ServiceImplementation::FireBaseRemoteConfig::RegisterRemoteConfigTypes(module);
}
}  // namespace Core
