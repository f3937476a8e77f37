#pragma once
// Records which values of which rect transforms a layout component drives
// (sets every rebuild), so tools and tests can tell them from values set by
// hand. Clear releases everything it drives; a layout component clears its
// tracker at the start of its horizontal pass and when disabled.
#include <cstdint>
#include <vector>

#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchorMinX = 1u << 3,
    AnchorMinY = 1u << 4,
    AnchorMaxX = 1u << 5,
    AnchorMaxY = 1u << 6,
    SizeDeltaX = 1u << 7,
    SizeDeltaY = 1u << 8,
    PivotX = 1u << 9,
    PivotY = 1u << 10,
    Rotation = 1u << 11,
    Scale = 1u << 12,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) |
                                                  static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) &
                                                  static_cast<std::uint32_t>(b));
}
constexpr bool HasAny(DrivenTransformProperties value, DrivenTransformProperties flags) {
    return (value & flags) != DrivenTransformProperties::None;
}

class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker();
    // A copy drives nothing (a cloned component builds its own entries).
    DrivenRectTransformTracker(const DrivenRectTransformTracker&);
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&);
    ~DrivenRectTransformTracker();

    // Records that driver drives these values of rect (added to what it recorded before).
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear();

    // What this tracker drives on rect.
    DrivenTransformProperties PropertiesOf(const RectTransform* rect) const;
    // What every live tracker drives on rect.
    static DrivenTransformProperties DrivenPropertiesOf(const RectTransform* rect);

private:
    struct Entry {
        Ref<RectTransform> Rect;
        Ref<Object> Driver;
        DrivenTransformProperties Properties;
    };
    std::vector<Entry> entries_;
};

}  // namespace Engine::UI
