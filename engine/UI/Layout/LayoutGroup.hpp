#pragma once
// The base of layout groups: places the object's active rect children (those
// not ignoring layout) inside its rectangle less the padding, aligned by
// ChildAlignment, and offers the size they need as its own layout sizes. The
// children's anchors, positions and, when the group controls them, sizes are
// driven: each rebuild sets them again.
//
// The layout is marked for rebuild when the group is enabled or disabled,
// when a setting changes, when its rectangle changes size, when children are
// added, removed or reordered, and when the set of active children changes
// (checked after each late update).
#include <vector>

#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // ILayoutElement: what the children need, from the last input pass.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int LayoutPriority() const override { return 0; }

    // The children it lays out (as of the last horizontal input pass).
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    const DrivenRectTransformTracker& Tracker() const { return tracker_; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    void SetDirty();
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    // Axis 0 horizontal, 1 vertical.
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // The alignment's share of the free space on an axis: 0, 0.5 or 1.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts on an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the group's left (axis 0) or top (axis 1) edge.
    void SetChildAlongAxis(RectTransform* child, int axis, float position);
    void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

    std::vector<RectTransform*> rectChildren_;
    DrivenRectTransformTracker tracker_;

private:
    std::vector<RectTransform*> CurrentRectChildren() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
    std::vector<RectTransform*> watchedChildren_;
};

}  // namespace Engine::UI
