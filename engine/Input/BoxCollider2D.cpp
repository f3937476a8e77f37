/*
 * Tests points against the rectangle in the object's local space, and builds the world box from
 * the four transformed corners.
 */
#include "engine/Input/BoxCollider2D.hpp"

#include <cmath>

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = {std::fabs(size.X), std::fabs(size.Y)};
}

Bounds BoxCollider2D::WorldBounds() const {
    const Transform* t = GetTransform();
    const Vector2 half = size_ * 0.5f, o = Offset();
    // The box starts as a point at one corner and grows over the others: a 2 by 1 rectangle turned
    // by 90 degrees gives a box 1 wide and 2 high.
    Bounds box(t->TransformPoint({o.X - half.X, o.Y - half.Y, 0.0f}), Vector3::Zero());
    box.Encapsulate(t->TransformPoint({o.X + half.X, o.Y - half.Y, 0.0f}));
    box.Encapsulate(t->TransformPoint({o.X - half.X, o.Y + half.Y, 0.0f}));
    box.Encapsulate(t->TransformPoint({o.X + half.X, o.Y + half.Y, 0.0f}));
    return box;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    // A scale of 0 has no inverse, so flat objects leave before the inverse transform.
    if (Degenerate()) return false;
    const Transform* t = GetTransform();
    const Vector3 local = t->InverseTransformPoint({worldPoint.X, worldPoint.Y, t->Position().Z});
    const Vector2 o = Offset();
    return std::fabs(local.X - o.X) <= size_.X * 0.5f && std::fabs(local.Y - o.Y) <= size_.Y * 0.5f;
}

}  // namespace Engine
