#pragma once
// The container that new presenters are created in: the current scene's,
// else the project's. Kept beside the screen flow until the reflection
// utilities offer the current scene container themselves.
#include "engine/DI/Context.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Tarnwell::Scripts::UIModule::ScreenContainer {

// Throws InvalidOperationException when no container is running.
Engine::DI::DiContainer& Current();

}  // namespace Tarnwell::Scripts::UIModule::ScreenContainer
