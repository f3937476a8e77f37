/*
 * Resizes its own rectangle by however much the group's preferred size exceeds or falls short of
 * the followed rectangle, one axis per method. Missing references, a switched-off axis or an
 * invalid state leave the size alone. One tracker records the driven sizes of both axes.
 */
#include "core/Scripts/UIModule/Widgets/FollowLayoutElementPreferredSize.hpp"

#include "engine/Math/Mathf.hpp"

namespace Tarnwell::Scripts::UIModule {

using Engine::UI::DrivenTransformProperties;

bool FollowLayoutElementPreferredSize::ComputeValid() {
    return target.Get() != nullptr;
}

void FollowLayoutElementPreferredSize::SetLayoutHorizontal() {
    // Drops the records of both axes, so this has to run before SetLayoutVertical, which only adds
    // its own.
    tracker_.Clear();
    auto* group = target.Get();
    auto* followed = targetRectTransform.Get();
    auto* rect = rectTransform();
    if (!isValid || !fitWidth || group == nullptr || followed == nullptr || rect == nullptr) return;
    // Own width 200, preferred 150 and followed width 100 give 250; equal preferred and followed
    // widths give 200, no change.
    const float wanted = rect->SizeDelta().X + group->PreferredWidth() - followed->GetRect().Width;
    // Compared before clamping, so a clamped size does not count as a change.
    if (Engine::Mathf::Approximately(rect->SizeDelta().X, wanted)) return;
    tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    Clamp(wanted, minValue.X, UpperLimit(maxValue.X, wanted)));
}

void FollowLayoutElementPreferredSize::SetLayoutVertical() {
    auto* group = target.Get();
    auto* followed = targetRectTransform.Get();
    auto* rect = rectTransform();
    if (!isValid || !fitHeight || group == nullptr || followed == nullptr || rect == nullptr) return;
    const float wanted = rect->SizeDelta().Y + group->PreferredHeight() - followed->GetRect().Height;
    const float clamped = Clamp(wanted, minValue.Y, UpperLimit(maxValue.Y, wanted));
    // Compared after clamping: with height 300 at a limit of 300 and 330 wanted, the result is
    // 300, so nothing is recorded or set.
    if (Engine::Mathf::Approximately(rect->SizeDelta().Y, clamped)) return;
    tracker_.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, clamped);
}

void FollowLayoutElementPreferredSize::VisitReferences(Engine::ReferenceVisitor& visit) {
    SelfSizingLayoutElement::VisitReferences(visit);
    visit(target);
    visit(targetRectTransform);
}

}  // namespace Tarnwell::Scripts::UIModule
