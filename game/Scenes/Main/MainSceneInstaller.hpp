#pragma once
// The main scene's installer ("1.MainScene"), in this order: the scene's
// canvas to the screen manager; the in-level screen attached to the view
// "GamePlayScreenView" in the scene (it opens itself); the game manager, one
// eager instance with its start-up and tear-down calls; the game's signals.
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

namespace Velmora::Tappel::Scenes::Main {

class MainSceneInstaller : public Tarnwell::Scripts::UIModule::BaseSceneInstaller {
public:
    MainSceneInstaller() = default;
    MainSceneInstaller(const MainSceneInstaller& other) = default;

    void InstallBindings() override;
};

}  // namespace Velmora::Tappel::Scenes::Main
