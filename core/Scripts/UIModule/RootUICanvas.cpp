/*
 * Fills canvas roots left empty with the component's own transform and reports the object
 * references it holds to the engine's visitor.
 */
#include "core/Scripts/UIModule/RootUICanvas.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"

namespace Tarnwell::Scripts::UIModule {

void RootUICanvas::Awake() {
    // Only the roots fall back; an unset uiCamera stays empty.
    Engine::Transform* own = GetTransform();
    if (!rootUIShowTransform) rootUIShowTransform = own;
    if (!rootUIClosedTransform) rootUIClosedTransform = own;
    if (!rootUIOverlayTransform) rootUIOverlayTransform = own;
}

void RootUICanvas::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(rootUIShowTransform);
    visit(rootUIClosedTransform);
    visit(rootUIOverlayTransform);
    visit(uiCamera);
}

}  // namespace Tarnwell::Scripts::UIModule
