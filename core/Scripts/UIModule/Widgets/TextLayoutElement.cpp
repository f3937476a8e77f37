/*
 * Gives the rectangle the text's preferred width and height, one layout pass per axis. Both passes
 * share the base class's tracker, which records the size properties driven here, and skip an axis
 * that is not fitted or lacks its text or rectangle.
 */
#include "core/Scripts/UIModule/Widgets/TextLayoutElement.hpp"

#include "engine/Math/Mathf.hpp"

namespace Tarnwell::Scripts::UIModule {

using Engine::UI::DrivenTransformProperties;

void TextLayoutElement::SetLayoutHorizontal() {
    // Drops the records of both axes, so the vertical pass has to come after this one and does not
    // clear.
    tracker_.Clear();
    auto* source = text.Get();
    auto* rect = rectTransform();
    if (!isValid || !fitWidth || source == nullptr || rect == nullptr) return;
    const float wanted = source->PreferredWidth();
    // Compared before clamping, so a clamped size does not count as a change.
    if (Engine::Mathf::Approximately(rect->SizeDelta().X, wanted)) return;
    tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
    // With limits 100 and 200, a wanted width of 300 becomes 200; with a maximum of 0 it stays
    // 300.
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    Clamp(wanted, minValue.X, UpperLimit(maxValue.X, wanted)));
}

void TextLayoutElement::SetLayoutVertical() {
    auto* source = text.Get();
    auto* rect = rectTransform();
    if (!isValid || !fitHeight || source == nullptr || rect == nullptr) return;
    tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
    const float wanted = source->PreferredHeight();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                    Clamp(wanted, minValue.Y, UpperLimit(maxValue.Y, wanted)));
}

void TextLayoutElement::VisitReferences(Engine::ReferenceVisitor& visit) {
    SelfSizingLayoutElement::VisitReferences(visit);
    visit(text);
}

}  // namespace Tarnwell::Scripts::UIModule
