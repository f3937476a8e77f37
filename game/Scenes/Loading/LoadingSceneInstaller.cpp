/*
 * Runs the base installer's bindings first, then sets up the loading presenter in the same
 * container, on top of what the base has bound.
 */
#include "game/Scenes/Loading/LoadingSceneInstaller.hpp"

#include "core/Scripts/UIModule/ExtensionMethod.hpp"
#include "game/Scenes/Loading/LoadingScenePresenter.hpp"

namespace Velmora::Tappel::Scenes::Loading {

void LoadingSceneInstaller::InstallBindings() {
    BaseSceneInstaller::InstallBindings();
    Tarnwell::Scripts::UIModule::ExtensionMethod::InitScreenManually<LoadingScenePresenter>(Container(), false);
}

}  // namespace Velmora::Tappel::Scenes::Loading
