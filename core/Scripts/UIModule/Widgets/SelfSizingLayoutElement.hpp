#pragma once
// What FollowLayoutElementPreferredSize and TextLayoutElement share: a layout
// self-controller that drives its own rectangle's size from a preferred size,
// within per-axis limits (an upper limit of 0 or less means none), and asks
// for a layout rebuild when enabled or resized.
#include "engine/Math/Vector2.hpp"
#include "engine/UI/Layout/DrivenRectTransformTracker.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Tarnwell::Scripts::UIModule {

class SelfSizingLayoutElement : public Engine::UI::UIBehaviour, public Engine::UI::ILayoutSelfController {
public:
    bool isValid = false;
    bool fitWidth = false;
    bool fitHeight = false;
    Engine::Vector2 maxValue{};
    Engine::Vector2 minValue{};

    Engine::RectTransform* rectTransform();

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    SelfSizingLayoutElement() = default;
    SelfSizingLayoutElement(const SelfSizingLayoutElement& other);

    // Whether the source of the preferred size and the own rectangle exist.
    virtual bool ComputeValid() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    // Marks the own rectangle for a layout rebuild; during a rebuild, at the
    // end of the frame instead.
    void SetDirty();

    // value within [minimum, upper]: the minimum wins over the upper limit.
    static float Clamp(float value, float minimum, float upper) {
        if (value < minimum) return minimum;
        if (value > upper) return upper;
        return value;
    }
    // The axis's upper limit, or the value itself when it has none.
    static float UpperLimit(float limit, float value) { return limit > 0.0f ? limit : value; }

    Engine::UI::DrivenRectTransformTracker tracker_;

private:
    Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Tarnwell::Scripts::UIModule
