#pragma once
// Registers the remote-configuration classes (Core::RegisterTypes calls it).
#include "engine/DI/Registration.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

void RegisterRemoteConfigTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace ServiceImplementation::FireBaseRemoteConfig
