#pragma once
// Binds the purchase service of this build (the placeholder, cached, created
// when the container starts) and declares the restore signal.
#include "engine/DI/Installer.hpp"

namespace ServiceImplementation::IAPServices {

class IapInstaller : public Engine::DI::Installer<IapInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace ServiceImplementation::IAPServices
