#pragma once
// The installer of the template's loading scene: hands the scene's root
// canvas to the screen manager, then binds the loading presenter as the one
// eager instance of the scene container; the screen manager attaches it to
// the view named "SkerrinLoadingScreenView" under the show root, and the
// presenter opens itself once that view is ready.
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

class SkerrinLoadingSceneInstaller : public Tarnwell::Scripts::UIModule::BaseSceneInstaller {
public:
    SkerrinLoadingSceneInstaller() = default;
    SkerrinLoadingSceneInstaller(const SkerrinLoadingSceneInstaller&) = default;

    void InstallBindings() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
