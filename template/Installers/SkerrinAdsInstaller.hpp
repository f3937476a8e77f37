#pragma once
// The ads layer: the analytics handler and the ads facade, each under its
// interfaces and itself, with their start-up calls.
//
// ConfigureFirebaseRemoteConfig would copy the remote "min_pause_seconds_to_show_aoa"
// (default 0) into the ads settings on every successful fetch; the binding
// step does not call it.
#include "engine/DI/Installer.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

class SkerrinAdsInstaller : public Engine::DI::Installer<SkerrinAdsInstaller> {
public:
    static constexpr const char* MinPauseSecondsToShowAoaKey = "min_pause_seconds_to_show_aoa";

    void InstallBindings() override;
    void ConfigureFirebaseRemoteConfig();
};

}  // namespace Velmora::Skerrin::Skerrin::Installers
