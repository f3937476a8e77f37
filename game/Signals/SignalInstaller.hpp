#pragma once
// Declares the game's six signals in the container it installs into (the
// main scene's), so they live only while the main scene is loaded:
// GameWinSignal, ResetLevelSignal, SkipLevelSignal, CreateLevelSignal,
// ChangeTextSignal and PlayVFXSignal, in that order.
#include "engine/DI/Installer.hpp"

namespace Velmora::Tappel::Signals {

class SignalInstaller : public Engine::DI::Installer<SignalInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Velmora::Tappel::Signals
