#pragma once
// The kit's root installer: the first thing installed into the project
// container, so everything the template and the game bind later may rely on
// what it binds. In this order:
//    1  the signal bus;
//    2  OrrinConfig, loaded from the resources ("GameConfigs/OrrinConfig"),
//       single, made at start;
//    3  IGameAssets -> GameAssets, cached, on first injection;
//    4  ObjectPoolManager, cached, made at start;
//    5  AudioService under its interfaces only (IAudioService, start-up,
//       tear-down), cached, made at start;
//    6  ILogService -> LogService, single, made at start;
//    7  IHandleUserDataServices -> HandleLocalUserDataServices, cached, on
//       first injection;
//    8  UserDataLoadedSignal declared;
//    9  PlayerState, cached, on first injection;
//   10  the frame-rate overlay Fps, a component on a new (persistent) object,
//       cached, made at start;
//   11  the image loader, cached, on first injection;
//   12  the blueprint services, 13 the screen flow, 14 the application
//       services, 15 the queued UI actions: their own installers, into the
//       same container.
// Before binding it makes sure the kit's keyed assets and its configuration
// readers (OrrinConfig and the per-game BlueprintConfig entry) are registered,
// so the record loads and the kit's services find their templates. The class
// registry itself (RegisterTypes of each library) is the caller's: the
// container is created over it.
//
//     auto project = Engine::DI::DiContainer::Create(registry);
//     Tarnwell::Scripts::TarnwellInstaller::Install(*project);
//     ...                      // the template's and the game's installers
//     project->Start();
//
// The audio service takes the shared SoundSetting record, which the
// template's record bindings provide; it must be bound before the container
// starts.
#include "engine/DI/Installer.hpp"

namespace Tarnwell::Scripts {

class TarnwellInstaller : public Engine::DI::Installer<TarnwellInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Tarnwell::Scripts
