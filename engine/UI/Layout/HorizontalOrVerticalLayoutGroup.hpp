#pragma once
// Children in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), in sibling order, Spacing apart, inside the padding.
// Along the row a column's children are placed from the left, a column's from
// the top.
//
// ChildControlWidth/Height: the group sets the children's sizes from their
// layout sizes (minimum to preferred as space allows, the rest shared by
// flexible size); otherwise each child keeps its size. ChildForceExpand:
// every child counts as flexible (at least 1), so the children spread over
// the free space. All four are off by default: children keep their sizes and
// pack at the alignment. The group's own preferred size is what its children
// need, plus padding and spacing.
#include "engine/UI/Layout/LayoutGroup.hpp"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
    bool ChildForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool value) { SetProperty(forceExpandWidth_, value); }
    bool ChildForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool value) { SetProperty(forceExpandHeight_, value); }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value) { SetProperty(controlWidth_, value); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value) { SetProperty(controlHeight_, value); }
    // Lay the children out last to first.
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { SetProperty(reverse_, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpandWidth_ = false;
    bool forceExpandHeight_ = false;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine::UI
