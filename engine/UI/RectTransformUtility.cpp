/*
 * Converts screen points into a rectangle's local space, and places rectangles by writing their
 * anchors, size delta and anchored position. The containment test builds on the conversion, and
 * both edge placements share one helper. No state is kept, and a null rectangle is accepted
 * throughout: the queries answer false or a default rectangle, the placements do nothing.
 */
#include "engine/UI/RectTransformUtility.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    if (!rect) return false;
    // A rectangle scaled flat on an axis (a folded list, a star not yet grown)
    // covers no point: it has no local point to give.
    const Vector3 scale = rect->LossyScale();
    if (std::fabs(scale.X) < 1e-6f || std::fabs(scale.Y) < 1e-6f) return false;
    // The rectangle's plane: the point is taken along the screen's normal.
    const Vector3 origin = rect->TransformPoint(Vector3::Zero());
    const Vector3 normal = rect->TransformDirection({0.0f, 0.0f, 1.0f});
    // The depth below is divided by normal.Z, which nears zero when the rectangle is edge-on.
    if (std::fabs(normal.Z) < 1e-6f) return false;
    // Solves the plane equation for the depth under the screen point. Facing the screen, it is
    // simply origin.Z; with normal (0.6, 0, 0.8), a point 8 pixels right of the origin lies at
    // origin.Z - 6.
    const float z =
        origin.Z - ((screenPoint.X - origin.X) * normal.X + (screenPoint.Y - origin.Y) * normal.Y) / normal.Z;
    const Vector3 local = rect->InverseTransformPoint({screenPoint.X, screenPoint.Y, z});
    localPoint = {local.X, local.Y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->GetRect().Contains(local);
}

Engine::Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    // Starting from a corner rather than from zero keeps the screen origin out of the bounds.
    float x0 = corners[0].X, x1 = corners[0].X, y0 = corners[0].Y, y1 = corners[0].Y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.X), x1 = std::max(x1, c.X);
        y0 = std::min(y0, c.Y), y1 = std::max(y1, c.Y);
    }
    return Engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

namespace {
void PlaceFromEdge(RectTransform* rect, RectTransformUtility::Edge edge, float inset, float size) {
    using Edge = RectTransformUtility::Edge;
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax();
    // Both anchors meet on the edge, so the size delta on this axis is the size itself. The other
    // axis keeps its anchors, size and position.
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    Vector2 sizeDelta = rect->SizeDelta();
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    Vector2 position = rect->AnchoredPosition();
    const float pivot = rect->Pivot()[axis];
    // The anchored position places the pivot, not the near side. With inset 10, size 100 and pivot
    // 0.25, the left edge gives 10 + 25 = 35 and the right edge -10 - 75 = -85.
    position[axis] = end ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    rect->SetAnchoredPosition(position);
}
}  // namespace

void RectTransformUtility::SetInsetAndSizeFromParentEdge(RectTransform* rect, Edge edge, float inset,
                                                         float size) {
    if (rect) PlaceFromEdge(rect, edge, inset, size);
}

void RectTransformUtility::SetInsetFromParentEdge(RectTransform* rect, Edge edge, float inset) {
    if (!rect) return;
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    PlaceFromEdge(rect, edge, inset, rect->SizeDelta()[axis]);
}

// The pivot is left alone: with zero size delta and zero position the rectangle fills the parent
// whatever the pivot is.
void RectTransformUtility::Stretch(RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::One());
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

RectTransform* RectTransformUtility::Center(RectTransform* rect, Vector2 size, Vector2 position) {
    if (!rect) return rect;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace Engine::UI
