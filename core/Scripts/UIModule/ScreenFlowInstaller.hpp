#pragma once
// Installs the screen flow into the project container: the scene director,
// the screen manager (on its own persistent object, created when the
// container starts), the ten screen-flow signals and the countdown timer's
// pooled factory. Needs the signal bus, the log service and the asset library
// bound before it.
//
//     ScreenFlowInstaller::Install(projectContainer);
#include "engine/DI/Installer.hpp"

namespace Tarnwell::Scripts::UIModule {

class ScreenFlowInstaller : public Engine::DI::Installer<ScreenFlowInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Tarnwell::Scripts::UIModule
