#pragma once
// Sizes its rectangle from a layout group's preferred size: the own size grows
// or shrinks by the difference between the group's preferred size and the
// current size of `targetRectTransform`, within limits, on the axes chosen.
#include "core/Scripts/UIModule/Widgets/SelfSizingLayoutElement.hpp"
#include "engine/UI/Layout/LayoutGroup.hpp"

namespace Tarnwell::Scripts::UIModule {

class FollowLayoutElementPreferredSize : public SelfSizingLayoutElement {
public:
    Engine::Ref<Engine::UI::LayoutGroup> target;
    Engine::Ref<Engine::RectTransform> targetRectTransform;

    Engine::RectTransform* TargetRectTransform() const { return targetRectTransform.Get(); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    bool ComputeValid() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
};

}  // namespace Tarnwell::Scripts::UIModule
