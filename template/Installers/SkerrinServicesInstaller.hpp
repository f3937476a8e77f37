#pragma once
// The template's services: the feature flags, sounds, the internet service,
// the screen-show hooks, the flying reward items, the asset helper,
// vibration and the sound pause around ads, the reward kinds and reward
// granting, the praise effects and the toast view.
#include "engine/DI/Installer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

class SkerrinServicesInstaller : public Engine::DI::Installer<SkerrinServicesInstaller> {
public:
    explicit SkerrinServicesInstaller(Engine::GameObject* toastViewTemplate = nullptr) : toast_(toastViewTemplate) {}
    void InstallBindings() override;

private:
    Engine::GameObject* toast_;
};

}  // namespace Velmora::Skerrin::Skerrin::Installers
