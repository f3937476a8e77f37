#pragma once
// Binds FirebaseRemoteConfigMobile under its interfaces (IRemoteConfig, the
// start-up interface) and itself: a new component on a new object of its own,
// cached, created when the container starts.
#include "engine/DI/Installer.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

class FirebaseRemoteConfigInstaller : public Engine::DI::Installer<FirebaseRemoteConfigInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace ServiceImplementation::FireBaseRemoteConfig
