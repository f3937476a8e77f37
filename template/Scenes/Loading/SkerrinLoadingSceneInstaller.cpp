/*
 * Adds the loading presenter to the scene container, on top of what the base installer binds.
 */
#include "template/Scenes/Loading/SkerrinLoadingSceneInstaller.hpp"

#include "core/Scripts/UIModule/ExtensionMethod.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

void SkerrinLoadingSceneInstaller::InstallBindings() {
    // The base bindings go in before the presenter's.
    BaseSceneInstaller::InstallBindings();
    Tarnwell::Scripts::UIModule::ExtensionMethod::InitScreenManually<SkerrinLoadingScreenPresenter>(
        Container());
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
