/*
 * Supplies the enabling, disabling and rebuild requests that derived layout elements build on.
 * Requests made through SetDirty are put off while a layout rebuild is running.
 */
#include "core/Scripts/UIModule/Widgets/SelfSizingLayoutElement.hpp"

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/UI/Layout/LayoutRebuilder.hpp"

namespace Tarnwell::Scripts::UIModule {

// The tracker and the cached rectangle are left out, so a copy looks up its own rectangle instead
// of driving the original's.
SelfSizingLayoutElement::SelfSizingLayoutElement(const SelfSizingLayoutElement& other)
    : UIBehaviour(other),
      isValid(other.isValid),
      fitWidth(other.fitWidth),
      fitHeight(other.fitHeight),
      maxValue(other.maxValue),
      minValue(other.minValue) {}

Engine::RectTransform* SelfSizingLayoutElement::rectTransform() {
    if (!rect_) rect_ = GetRectTransform();
    return rect_.Get();
}

void SelfSizingLayoutElement::OnEnable() {
    // Settled before the rebuild is requested, because the derived layout passes do nothing while
    // isValid is false.
    isValid = ComputeValid() && rectTransform() != nullptr;
    SetDirty();
}

void SelfSizingLayoutElement::OnDisable() {
    tracker_.Clear();
    if (auto* rect = rectTransform()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void SelfSizingLayoutElement::SetDirty() {
    if (!IsActive()) return;
    if (Engine::UI::LayoutRebuilder::IsRebuildingLayout()) {
        StartRoutine([this]() -> Engine::Async::Task<> {
            co_await Engine::Async::EndOfFrame();
            // Looked up again after the wait, since the rectangle may be gone by then.
            if (auto* rect = rectTransform()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
        });
        return;
    }
    if (auto* rect = rectTransform()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void SelfSizingLayoutElement::VisitReferences(Engine::ReferenceVisitor& visit) {
    UIBehaviour::VisitReferences(visit);
    visit(rect_);
}

}  // namespace Tarnwell::Scripts::UIModule
