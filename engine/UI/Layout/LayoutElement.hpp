#pragma once
// Sizes given by hand to the layout: minimum, preferred and flexible width
// and height (a negative value: not given, the other elements on the object
// decide), at priority 1 so they win over images and texts. IgnoreLayout
// takes the object out of its parent layout group.
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float value);
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace Engine::UI
