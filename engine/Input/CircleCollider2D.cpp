/*
 * Treats the shape as a true circle in world space even under uneven scale, with one world radius
 * for both the bounds and the hit test.
 */
#include "engine/Input/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::fabs(radius);
}

float CircleCollider2D::WorldRadius() const {
    const Vector3 scale = GetTransform()->LossyScale();
    // A mirrored axis counts by its size: radius 0.5 under scale (2, -3) gives 0.5 * 3 = 1.5.
    return radius_ * std::max(std::fabs(scale.X), std::fabs(scale.Y));
}

Bounds CircleCollider2D::WorldBounds() const {
    const float r = WorldRadius();
    const Vector2 o = Offset();
    return Bounds(GetTransform()->TransformPoint({o.X, o.Y, 0.0f}), Vector3(2.0f * r, 2.0f * r, 0.0f));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (Degenerate()) return false;
    const Vector2 o = Offset();
    const Vector2 centre = GetTransform()->TransformPoint({o.X, o.Y, 0.0f}).XY();
    const float r = WorldRadius();
    // Comparing squares saves the square root; a point on the rim counts as inside.
    return (worldPoint - centre).SqrMagnitude() <= r * r;
}

}  // namespace Engine
