#pragma once
// A circle collider of Radius local units around Offset; in the world its
// radius grows with the larger of the object's x and y scales.
#include "engine/Input/Collider2D.hpp"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;

    // 0.5 by default; a negative radius is stored as its size.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
