#pragma once
// Reading the layout sizes of an object from the layout elements on it
// (ILayoutElement): the enabled element with the highest priority that has a
// value (0 or more) decides; between equal priorities the largest value wins.
// Without any value: minimum and preferred 0, flexible 0.
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);  // at least the minimum
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);  // at least the minimum
    static float GetFlexibleHeight(const RectTransform* rect);
    // Axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace Engine::UI
