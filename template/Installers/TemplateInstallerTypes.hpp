#pragma once
// The template's composition root and feature flags in the class registry.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void RegisterTemplateInstallerTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Installers
