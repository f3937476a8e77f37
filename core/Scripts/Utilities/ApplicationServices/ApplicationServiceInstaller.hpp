#pragma once
// Binds the application-minimise service (a new component on a new object:
// single, created when the container starts) and declares its two signals.
#include "engine/DI/Installer.hpp"

namespace Tarnwell::Scripts::Utilities {

class ApplicationServiceInstaller : public Engine::DI::Installer<ApplicationServiceInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Tarnwell::Scripts::Utilities
