#pragma once
// The outside services: ads, analytics and remote configuration with their
// placeholders, the outside-services configuration from the resources
// ("GameConfigs/ThirdPartiesConfig"), and the analytics event factories, the
// first of which gives the analytics tracker its event customisation.
#include "engine/DI/Installer.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

class SkerrinThirdPartyInstaller : public Engine::DI::Installer<SkerrinThirdPartyInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Installers
