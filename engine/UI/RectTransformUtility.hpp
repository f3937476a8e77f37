#pragma once
// Screen points and rect transforms. Screen points are pixels with the origin
// at the lower-left corner (y up), which is also the world space of overlay
// canvases.
#include "engine/Math/Rect.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

class RectTransformUtility {
public:
    enum class Edge { Left, Right, Top, Bottom };

    // The screen point in the rectangle's local space (the space of GetRect).
    // False, with localPoint untouched, for a null rectangle or one turned
    // edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    // The point lies inside the rectangle (its minimum edges included).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // The smallest screen rectangle holding the rectangle's world corners.
    static Engine::Rect ScreenBounds(const RectTransform* rect);

    // Anchors the rectangle to one edge of its parent, inset from it, and
    // gives it a size along that edge's axis (what layout groups do).
    static void SetInsetAndSizeFromParentEdge(RectTransform* rect, Edge edge, float inset, float size);
    // The same keeping the current size.
    static void SetInsetFromParentEdge(RectTransform* rect, Edge edge, float inset);
    // Anchors at the parent's corners with no offsets: fills the parent.
    static void Stretch(RectTransform* rect);
    // Anchors and pivots at the parent's centre, with the size and the
    // offset from that centre; answers the rectangle.
    static RectTransform* Center(RectTransform* rect, Vector2 size, Vector2 position = Vector2::Zero());
};

}  // namespace Engine::UI
