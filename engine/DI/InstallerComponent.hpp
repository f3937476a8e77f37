#pragma once
// A component that installs bindings: the installers a project or scene
// context runs when it builds its container (Context.hpp).
//
//   class MainSceneInstaller : public Engine::DI::InstallerComponent {
//   public:
//       static auto InjectFields() { return Engine::DI::Fields(&MainSceneInstaller::screens_); }
//       void InstallBindings() override {
//           Container().BindInterfacesAndSelfTo<GameManager>().AsSingle().NonLazy();
//       }
//   private:
//       IScreenManager* screens_ = nullptr;   // from the parent container, before InstallBindings
//   };
//
// Before it installs, the context fills its injected fields and methods from
// the parent container, by its run-time class: register the class in the
// class registry. Container() stays valid after installation, for handlers
// the installer subscribes.
#include "engine/DI/Installer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::DI {

class InstallerComponent : public Component, public InstallerBase {
protected:
    InstallerComponent() = default;
    // A copy installs again into whatever container its own context builds.
    InstallerComponent(const InstallerComponent& other) : Component(other), InstallerBase() {}
};

}  // namespace Engine::DI
