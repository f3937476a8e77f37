/*
 * Picks the dependency container for new presenters, trying the scene before the project.
 */
#include "core/Scripts/UIModule/ScreenContainer.hpp"

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule::ScreenContainer {

// Looked up afresh on each call, so the result follows scene changes; don't keep the reference
// beyond the scene it came from.
Engine::DI::DiContainer& Current() {
    if (Engine::DI::DiContainer* scene = Utilities::ContainerBindingUtils::GetCurrentContainer()) return *scene;
    if (Engine::DI::DiContainer* project = Engine::DI::ProjectContext::ProjectContainer()) return *project;
    throw Engine::InvalidOperationException("No scene or project container to create the screen in.");
}

}  // namespace Tarnwell::Scripts::UIModule::ScreenContainer
