#pragma once
// The ad and purchase classes' entries in the class registry, in definition order.
#include "engine/DI/Registration.hpp"

namespace Core::AdsServices {

void RegisterAdsServicesTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Core::AdsServices
