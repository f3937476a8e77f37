#pragma once
// The base of every scene's installer: it hands the scene's canvas and its
// three roots to the screen manager. Derived installers call it first:
//
//     void InstallBindings() override {
//         BaseSceneInstaller::InstallBindings();
//         ...
//     }
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/RootUICanvas.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/InstallerComponent.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::UIModule {

class BaseSceneInstaller : public Engine::DI::InstallerComponent {
public:
    static auto InjectFields() { return Engine::DI::Fields(&BaseSceneInstaller::screenManager); }

    // Set in the scene; may be empty.
    Engine::Ref<UIModule::RootUICanvas> rootUICanvas;

    void InstallBindings() override;
    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    BaseSceneInstaller() = default;
    BaseSceneInstaller(const BaseSceneInstaller& other)
        : InstallerComponent(other), rootUICanvas(other.rootUICanvas) {}

    IScreenManager* screenManager = nullptr;

private:
    friend struct Engine::DI::InjectAccess;
};

}  // namespace Tarnwell::Scripts::UIModule
