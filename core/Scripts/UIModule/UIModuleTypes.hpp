#pragma once
// The screen flow's entries in the class registry (after the engine's): the
// contracts, the views, the manager, the director and the notification popup
// with its popup attribute. The core library's registration calls it.
#include "engine/Reflection/TypeRegistry.hpp"

namespace Tarnwell::Scripts::UIModule {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry);

}  // namespace Tarnwell::Scripts::UIModule
