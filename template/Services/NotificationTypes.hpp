#pragma once
// Class registration of the local-notification services.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void RegisterNotificationTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Services
