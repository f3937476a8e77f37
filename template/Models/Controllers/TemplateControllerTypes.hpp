#pragma once
// The template's record controllers in the class registry (the template's
// RegisterTypes calls it), under the names their records store as
// ControllerType.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

void RegisterTemplateControllerTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
