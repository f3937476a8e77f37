#pragma once
// The template's root installer, installed into the project container right
// after the kit's. In this order: the target frame rate of 60; the template's
// animation helper; the shop's cell helper; the template signals; the
// template services with the feature flags and the toast view; the purchase service; the persisted records and
// their controllers; the outside services (ads, analytics, remote
// configuration, the outside-services configuration, the analytics event
// factories); the ads layer (analytics handler, ads facade); and the
// placeholder notification service.
//
//     SkerrinInstaller::Install(project, toastViewTemplate);
#include "engine/DI/Installer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

class SkerrinInstaller : public Engine::DI::Installer<SkerrinInstaller> {
public:
    // The toast view template; none binds no toast view.
    explicit SkerrinInstaller(Engine::GameObject* toastViewTemplate = nullptr) : toast_(toastViewTemplate) {}
    void InstallBindings() override;

    static constexpr int TargetFrameRate = 60;

private:
    Engine::GameObject* toast_;
};

}  // namespace Velmora::Skerrin::Skerrin::Installers
