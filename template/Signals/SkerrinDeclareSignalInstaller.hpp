#pragma once
// Declares the template's signals in the container it installs into (the
// project container).
#include "engine/DI/Installer.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class SkerrinDeclareSignalInstaller : public Engine::DI::Installer<SkerrinDeclareSignalInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Signals
