/*
 * Declares the signal types on the container this installer runs for. The list is separate from
 * the one in RegisterTemplateSignalTypes, and the two differ: the remote-config signal is only
 * here, BuildingSignal only there. A new signal has to be considered for both.
 */
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"

#include "engine/DI/SignalBus.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "template/Signals/BuildingSignals.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "template/Signals/TutorialCompletionSignal.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

void SkerrinDeclareSignalInstaller::InstallBindings() {
    // Bound by reference, so the declarations land on the installer's own container and not on a
    // copy.
    auto& container = Container();
    container.DeclareSignal<TutorialCompletionSignal>();
    container.DeclareSignal<UpdateCurrencySignal>();
    container.DeclareSignal<LevelStartedSignal>();
    container.DeclareSignal<LevelEndedSignal>();
    container.DeclareSignal<LevelSkippedSignal>();
    // The leading :: starts the lookup at the global namespace, so a nested namespace of the same
    // name cannot be picked instead.
    container.DeclareSignal<
        ::ServiceImplementation::FireBaseRemoteConfig::RemoteConfigInitializeSucceededSignal>();
    container.DeclareSignal<ScaleDecoration2DItem>();
    container.DeclareSignal<SkerrinAddRewardsSignal>();
    container.DeclareSignal<BuildingOnMouseDownSignal>();
    container.DeclareSignal<SkerrinUnlockBuildingSignal>();
}

}  // namespace Velmora::Skerrin::Skerrin::Signals
