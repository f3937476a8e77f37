/*
 * Lays out children in one row or column, using one routine that works out the space they need and
 * another that places them; the row and column classes differ just in the isVertical flag they
 * pass. The input step for an axis stores minimum, preferred and flexible totals in the base
 * class, and the layout step for that axis reads them back, so it has to run later. Both walk
 * rectChildren_, which the horizontal input step refreshes, so that step comes first.
 */
#include "engine/UI/Layout/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/Math/Mathf.hpp"
#include "engine/UI/Layout/LayoutUtility.hpp"

namespace Engine::UI {

// Without size control the child's SizeDelta is both minimum and preferred, so its slot can't
// shrink below its present size. Force expand raises flexible to at least 1: 0 becomes 1, while 3
// stays 3.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child->SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = Padding();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True on the axis across the line of children: a row gives false for axis 0 and true for axis
    // 1, a column the reverse.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the children share the same space, so the largest decides: heights
            // 40 and 60 with padding 10 give 70.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, one too many: three children at spacing 10 added 30,
    // but only 20 lies between them. An empty group added none, so nothing is taken off.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const RectOffset padding = Padding();
    const float size = rect->GetRect().Size()[axis];
    const bool controlSize = axis == 0 ? controlWidth_ : controlHeight_;
    const bool forceExpand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    // Reversed on a copy, because rectChildren_ serves both axes and must stay in sibling order
    // for the next pass.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverse_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child with no flexible size stops at its preferred size, a flexible one fills the
            // padded area. With size 200, padding 20, minimum 50 and preferred 100 the result is
            // 100, or 180 if flexible. A minimum above the inner size wins, and the child then
            // overflows.
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace);
            } else {
                const float offsetInCell = (requiredSpace - child->SizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.Left : padding.Top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.0f) {
        // With nothing flexible, the alignment shifts the whole block; padding is taken off the
        // total because GetStartOffset adds it again. Otherwise the surplus is split by flexible
        // size: 100 spare over children with 1 and 3 gives a multiplier of 25, so they gain 25 and
        // 75.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // How far the children get from minimum to preferred: totals of 100 and 300 in a size of 200
    // give 0.5. The test avoids dividing by zero when the totals are equal.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            // The child keeps its size and is aligned within its slot: 100 wide in a slot of 150,
            // centred, it moves in by 25.
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        position += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first, as it refreshes the child list that CalcAlongAxis sums.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    // Reuses the child list gathered by the horizontal input step.
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace Engine::UI
