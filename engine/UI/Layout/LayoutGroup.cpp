/*
 * Gathers the children a group lays out, keeps the size totals, and turns offsets from the left or
 * top edge into child positions. The horizontal input step takes a fresh child list and clears the
 * tracker; derived groups then store their totals and place children through the helpers here,
 * which record what they drive. Setting changes and a changed child set lead to a request for a
 * new rebuild.
 */
#include "engine/UI/Layout/LayoutGroup.hpp"

#include "engine/UI/Layout/LayoutRebuilder.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

// Copies the settings alone. The child lists, tracker and totals start empty, since those of the
// source describe its own children.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(),
      ILayoutGroup(),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

void LayoutGroup::SetPadding(RectOffset padding) {
    SetProperty(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(childAlignment_, alignment);
}

std::vector<RectTransform*> LayoutGroup::CurrentRectChildren() const {
    std::vector<RectTransform*> children;
    const RectTransform* rect = GetRectTransform();
    if (!rect) return children;
    for (Transform* child : rect->Children()) {
        RectTransform* childRect = child->AsRectTransform();
        if (!childRect || !child->GetGameObject()->ActiveInHierarchy()) continue;
        bool ignored = false;
        // One enabled ignorer that says yes is enough to leave the child out.
        for (ILayoutIgnorer* ignorer : Detail::EnabledComponents<ILayoutIgnorer>(child->GetGameObject()))
            if (ignorer->IgnoreLayout()) ignored = true;
        if (!ignored) children.push_back(childRect);
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_ = CurrentRectChildren();
    // Kept for LateUpdate to compare with, so a later change in the set or order of children is
    // noticed.
    watchedChildren_ = rectChildren_;
    tracker_.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Anchors count row by row, three to a row, so the remainder gives the column and the quotient
    // the row: 5 yields 1.0 horizontally and 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// For width 400, left padding 10, right padding 30 and content 160, the surplus is 200, so centred
// content starts at 10 + 100 = 110. Content that is too large makes the surplus negative: 460
// wide, it starts at -40 and overflows both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float requiredSpace = requiredSpaceWithoutPadding + padding;
    const RectTransform* rect = GetRectTransform();
    const float availableSpace = rect ? rect->GetRect().Size()[axis] : 0.0f;
    const float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.Left : padding_.Top) +
           surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
    if (!child) return;
    // Size is not recorded as driven here, because this overload leaves the child's size alone;
    // the one below drives it too.
    tracker_.Add(
        this, child,
        DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                        : DrivenTransformProperties::AnchoredPositionY));
    RectTransformUtility::SetInsetFromParentEdge(
        child, axis == 0 ? RectTransformUtility::Edge::Left : RectTransformUtility::Edge::Top, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    if (!child) return;
    tracker_.Add(
        this, child,
        DrivenTransformProperties::Anchors |
            (axis == 0
                 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    RectTransformUtility::SetInsetAndSizeFromParentEdge(
        child, axis == 0 ? RectTransformUtility::Edge::Left : RectTransformUtility::Edge::Top, position,
        size);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    // Calls the rebuilder directly, since SetDirty does nothing when the group is not active, and
    // enclosing groups still have to close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::LateUpdate() {
    if (CurrentRectChildren() != watchedChildren_) SetDirty();
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A rebuild that resizes the group notifies it; its children are placed in
    // the same rebuild, so only outside changes need a new one.
    if (!LayoutRebuilder::IsRebuildingLayout()) SetDirty();
}

}  // namespace Engine::UI
