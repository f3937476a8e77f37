/*
 * Declares signal types on the container the installer was given, and does nothing else: no
 * handler is subscribed and no signal is fired here.
 */
#include "game/Signals/SignalInstaller.hpp"

#include "engine/DI/SignalBus.hpp"
#include "game/Signals/ChangeTextSignal.hpp"
#include "game/Signals/CreateLevelSignal.hpp"
#include "game/Signals/GameWinSignal.hpp"
#include "game/Signals/PlayVFXSignal.hpp"
#include "game/Signals/ResetLevelSignal.hpp"
#include "game/Signals/SkipLevelSignal.hpp"

namespace Velmora::Tappel::Signals {

void SignalInstaller::InstallBindings() {
    auto& container = Container();
    // Each type is declared on its own, so a new signal needs its own line here.
    container.DeclareSignal<GameWinSignal>();
    container.DeclareSignal<ResetLevelSignal>();
    container.DeclareSignal<SkipLevelSignal>();
    container.DeclareSignal<CreateLevelSignal>();
    container.DeclareSignal<ChangeTextSignal>();
    container.DeclareSignal<PlayVFXSignal>();
}

}  // namespace Velmora::Tappel::Signals
