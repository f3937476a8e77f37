#pragma once
// The container that new presenters are created in: the current scene's
// (ContainerBindingUtils::GetCurrentContainer), else the project's when no
// scene has a context.
#include "engine/DI/Context.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Tarnwell::Scripts::UIModule::ScreenContainer {

// Throws InvalidOperationException when no container is running.
Engine::DI::DiContainer& Current();

}  // namespace Tarnwell::Scripts::UIModule::ScreenContainer
