/*
 * Adds the in-level screen, the game manager and the signals to the container after the base
 * installer's own bindings.
 */
#include "game/Scenes/Main/MainSceneInstaller.hpp"

#include "core/Scripts/UIModule/ExtensionMethod.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"
#include "game/Signals/SignalInstaller.hpp"

namespace Velmora::Tappel::Scenes::Main {

void MainSceneInstaller::InstallBindings() {
    BaseSceneInstaller::InstallBindings();
    Engine::DI::DiContainer& container = Container();
    Tarnwell::Scripts::UIModule::ExtensionMethod::InitScreenManually<GamePlayScreenPresenter>(container, false);
    // AsSingle gives the in-level presenter, which takes a GameManager reference, the same object
    // that NonLazy creates without waiting for a request.
    container.BindInterfacesAndSelfTo<GameManager>().AsSingle().NonLazy();
    Signals::SignalInstaller::Install(container);
}

}  // namespace Velmora::Tappel::Scenes::Main
