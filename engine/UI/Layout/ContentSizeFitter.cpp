/*
 * Resizes its own rectangle to its minimum or preferred size, one axis per layout pass. Changes
 * only request a rebuild; the rebuild then calls the horizontal pass, which empties the tracker,
 * and after it the vertical pass, which adds to it.
 */
#include "engine/UI/Layout/ContentSizeFitter.hpp"

#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/Layout/LayoutUtility.hpp"

namespace Engine::UI {

// The tracker is left out, so a copy claims no driven values until its own layout pass.
ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(),
      horizontalFit_(other.horizontalFit_),
      verticalFit_(other.verticalFit_) {}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnDisable() {
    // Releases the claim on the size but does not restore an earlier one.
    tracker_.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // Its own fitting resizes it during the rebuild; that needs no new one.
    if (!LayoutRebuilder::IsRebuildingLayout()) SetDirty();
}

void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis is neither recorded nor resized, so its size stays free for others to
    // set.
    if (fit == FitMode::Unconstrained) return;
    tracker_.Add(this, rect,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                               : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    tracker_.Clear();
    FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    // Does not clear the tracker, which would erase the width just recorded. By now the width is
    // set, so heights that depend on it can be measured.
    FitAlongAxis(1);
}

}  // namespace Engine::UI
