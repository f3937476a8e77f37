/*
 * Hands the scene's canvas and its show, closed and overlay transforms to the screen manager when
 * the scene's bindings are installed.
 */
#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"

namespace Tarnwell::Scripts::UIModule {

void BaseSceneInstaller::InstallBindings() {
    // With either one missing, the manager keeps whatever canvas and roots it had.
    if (!rootUICanvas || screenManager == nullptr) return;
    RootUICanvas* canvas = rootUICanvas.Get();
    screenManager->SetRootUICanvas(canvas);
    screenManager->SetCurrentRootScreen(canvas->RootUIShowTransform());
    screenManager->SetCurrentHiddenRoot(canvas->RootUIClosedTransform());
    screenManager->SetCurrentOverlayRoot(canvas->RootUIOverlayTransform());
}

void BaseSceneInstaller::VisitReferences(Engine::ReferenceVisitor& visit) {
    InstallerComponent::VisitReferences(visit);
    visit(rootUICanvas);
}

}  // namespace Tarnwell::Scripts::UIModule
