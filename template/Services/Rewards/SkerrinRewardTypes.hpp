#pragma once
// Reward granting in the class registry (the template's RegisterTypes calls
// it): the reward-kind interface, its base and the three kinds, in this
// order, so that discovery binds every kind, then the helper and the service.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

void RegisterRewardTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Services
