/*
 * Answers an object's layout sizes by asking its enabled layout elements and settling on one value
 * per size. The width and height getters hand their property to one shared selection, and the axis
 * versions only forward to them. Nothing is cached, so a call sees the values the elements have at
 * that moment.
 */
#include "engine/UI/Layout/LayoutUtility.hpp"

#include <algorithm>
#include <limits>

#include "engine/UI/Layout/LayoutInterfaces.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

namespace {
template <class Property>
float LayoutProperty(const RectTransform* rect, Property property, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    bool found = false;
    for (ILayoutElement* element : Detail::EnabledComponents<ILayoutElement>(rect->GetGameObject())) {
        const int priority = element->LayoutPriority();
        // A lower priority than the current best is passed over before its property is even asked.
        if (found && priority < bestPriority) continue;
        const float candidate = property(*element);
        // A negative answer means "no value" (RawImage gives -1 for its flexible sizes). It leaves
        // bestPriority alone, so a lower priority can still decide: priority 1 with -1 and
        // priority 0 with 30 give 30.
        if (candidate < 0.0f) continue;
        if (!found || priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
            found = true;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f);
}

// Minimum and preferred are selected separately and may come from different elements, hence the
// larger is taken: minimum 50 and preferred 30 give 50.
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect),
                    LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect),
                    LayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

// An axis other than 0 is read as vertical.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace Engine::UI
