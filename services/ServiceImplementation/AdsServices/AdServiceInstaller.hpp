#pragma once
// Binds the ads settings, the ad back-ends of this build (the placeholders),
// the ad preloader, every ad-revenue tracker, and declares every ad signal.
#include "engine/DI/Installer.hpp"

namespace ServiceImplementation::AdsServices {

class AdServiceInstaller : public Engine::DI::Installer<AdServiceInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace ServiceImplementation::AdsServices
