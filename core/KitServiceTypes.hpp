#pragma once
// The class-registry entries of the asset library, the object pool and the
// audio service, in definition order. The core library's RegisterTypes calls it
// with its module builder; the engine's entries (the container's lifecycle
// interfaces) must be registered before.
#include "engine/Reflection/Registration.hpp"

namespace Tarnwell::Scripts {

void RegisterKitServiceTypes(Engine::Reflection::ModuleBuilder& module);

}  // namespace Tarnwell::Scripts
