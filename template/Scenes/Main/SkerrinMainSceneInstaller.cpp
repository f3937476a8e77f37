/*
 * Sets up the main scene's container, from the base bindings to the first screen.
 */
#include "template/Scenes/Main/SkerrinMainSceneInstaller.hpp"

#include "core/Scripts/UIModule/ExtensionMethod.hpp"
#include "engine/DI/SignalBus.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

// Order matters to the reader of this container: the home screen is initialised last, when the
// base bindings and the currency signal are already in place.
void SkerrinMainSceneInstaller::InstallBindings() {
    BaseSceneInstaller::InstallBindings();
    Container().DeclareSignal<Signals::UpdateCurrencySignal>();
    Tarnwell::Scripts::UIModule::ExtensionMethod::InitScreenManually<SkerrinHomeSimpleScreenPresenter>(Container(),
                                                                                                       false);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
