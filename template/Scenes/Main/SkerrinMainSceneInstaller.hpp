#pragma once
// The scene installer of the template's own main scene: the canvas to the
// screen manager, the currency signal in the scene container, and the simple
// home placed in the scene attached to its presenter (which then opens it).
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinMainSceneInstaller : public Tarnwell::Scripts::UIModule::BaseSceneInstaller {
public:
    SkerrinMainSceneInstaller() = default;
    SkerrinMainSceneInstaller(const SkerrinMainSceneInstaller&) = default;

    void InstallBindings() override;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
