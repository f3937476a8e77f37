#pragma once
// A line collider: the polyline through Points (local units, shifted by
// Offset), thickened by EdgeRadius on every side. With radius 0 a tap hits
// it only exactly on the line.
#include <vector>

#include "engine/Input/Collider2D.hpp"

namespace Engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    // (-0.5, 0) to (0.5, 0) by default.
    const std::vector<Vector2>& Points() const { return points_; }
    // Fewer than two points are refused with an error on the console; the
    // points stay.
    void SetPoints(std::vector<Vector2> points);
    int PointCount() const { return static_cast<int>(points_.size()); }

    float EdgeRadius() const { return edgeRadius_; }
    // Negative values are stored as 0.
    void SetEdgeRadius(float radius);

    // The points in world space.
    std::vector<Vector2> WorldPoints() const;

    Bounds WorldBounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace Engine
