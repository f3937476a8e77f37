#include "core/Scripts/UIModule/BaseSceneInstaller.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"

namespace Tarnwell::Scripts::UIModule {

void BaseSceneInstaller::InstallBindings() {
    if (!rootUICanvas || screenManager_ == nullptr) return;
    RootUICanvas* canvas = rootUICanvas.Get();
    screenManager_->SetRootUICanvas(canvas);
    screenManager_->SetCurrentRootScreen(canvas->RootUIShowTransform());
    screenManager_->SetCurrentHiddenRoot(canvas->RootUIClosedTransform());
    screenManager_->SetCurrentOverlayRoot(canvas->RootUIOverlayTransform());
}

void BaseSceneInstaller::VisitReferences(Engine::ReferenceVisitor& visit) {
    InstallerComponent::VisitReferences(visit);
    visit(rootUICanvas);
}

}  // namespace Tarnwell::Scripts::UIModule
