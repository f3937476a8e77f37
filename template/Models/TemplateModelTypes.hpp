#pragma once
// The template's persisted records and their entries in the class registry
// (the template's RegisterTypes calls it). The records are listed in the order
// the user-data loader takes them.
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

inline constexpr const char* ModelsNamespace = "Velmora.Skerrin.Skerrin.Models";

void RegisterTemplateModelTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Models
