#pragma once
// Binds the persisted records, the user-data loader and the record
// controllers into the project container (the template's root installer runs
// it). In this order:
//   1  every record class (RecordOwner::RecordClasses) gets one object, made
//      now, before anything is read: a template record that names its
//      controller is bound for injection into that controller only; a
//      template record naming no known controller is logged as an error and
//      bound like the others; every other record (the kit's, the game's, the
//      table archive's) is bound for any consumer; all cached;
//   2  UserDataManager, cached, made on first injection;
//   3  every ISkerrinControllerData class under its interfaces and itself,
//      cached, made on first injection (at the latest by the loader).
// So no screen or service receives a template record by injection; they go
// through the controllers.
#include "engine/DI/Installer.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

class SkerrinLocalDataInstaller : public Engine::DI::Installer<SkerrinLocalDataInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Installers
