#pragma once
// The loading scene's installer: the scene's canvas to the screen manager,
// then the loading presenter attached to the view "LoadingScreenView" in the
// scene, whose view-ready step opens it and starts the loading sequence.
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

namespace Velmora::Tappel::Scenes::Loading {

class LoadingSceneInstaller : public Tarnwell::Scripts::UIModule::BaseSceneInstaller {
public:
    LoadingSceneInstaller() = default;
    LoadingSceneInstaller(const LoadingSceneInstaller& other) = default;

    void InstallBindings() override;
};

}  // namespace Velmora::Tappel::Scenes::Loading
