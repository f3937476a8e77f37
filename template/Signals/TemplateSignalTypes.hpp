#pragma once
// The template's signals and their installer in the class registry (the
// template's RegisterTypes calls it).
#include "engine/DI/Registration.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

inline constexpr const char* SignalsNamespace = "Velmora.Skerrin.Skerrin.Signals";

void RegisterTemplateSignalTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Velmora::Skerrin::Skerrin::Signals
