#pragma once
// Binds the queued UI actions into the project container: the queue store and
// the facade, each cached (one shared instance, made on first injection).
// Needs the screen manager and the signal bus bound before it.
//
//     GameQueueActionInstaller::Install(projectContainer);
#include "engine/DI/Installer.hpp"

namespace Tarnwell::Scripts::UIModule {

class GameQueueActionInstaller : public Engine::DI::Installer<GameQueueActionInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Tarnwell::Scripts::UIModule
