#pragma once
// Sizes its own rectangle from its layout sizes (the texts, images and layout
// groups on the same object): per axis not at all, to the minimum or to the
// preferred size, keeping the anchors. The layout is rebuilt when it is
// enabled, disabled, changed or resized.
#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other);

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    const DrivenRectTransformTracker& Tracker() const { return tracker_; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void SetDirty();
    void FitAlongAxis(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    DrivenRectTransformTracker tracker_;
};

}  // namespace Engine::UI
