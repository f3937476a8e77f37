#pragma once
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

// The template's utilities, its flying-item target and its currency counter.
void RegisterTemplateUtilsTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Utils
