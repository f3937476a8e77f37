/*
 * Models a polyline whose hit test compares the point's distance to each world-space segment with
 * the edge radius. WorldPoints feeds both the bounds and the hit test, and SetPoints keeps the
 * list at two points or more, so there is a first point to start the bounds from. The radius is
 * applied in world units: the object's scale moves the points but does not change the thickness.
 */
#include "engine/Input/EdgeCollider2D.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console/Console.hpp"

namespace Engine {
namespace {

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = ab.SqrMagnitude();
    // t places the nearest point along the segment and is held to its ends; a segment of no length
    // uses a. With a = (0, 0), b = (2, 0) and p = (3, 1), 6 / 4 = 1.5 becomes 1, so the squared
    // distance is taken to b and is 2.
    const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).SqrMagnitude();
}

}  // namespace

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Console::LogError(
            "An edge collider needs at least two points; " + std::to_string(points.size()) + " were refused.",
            Name());
        return;
    }
    points_ = std::move(points);
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius > 0.0f ? radius : 0.0f;
}

std::vector<Vector2> EdgeCollider2D::WorldPoints() const {
    const Transform* t = GetTransform();
    const Vector2 o = Offset();
    std::vector<Vector2> world;
    world.reserve(points_.size());
    for (const Vector2& p : points_) world.push_back(t->TransformPoint({p.X + o.X, p.Y + o.Y, 0.0f}).XY());
    return world;
}

Bounds EdgeCollider2D::WorldBounds() const {
    const std::vector<Vector2> world = WorldPoints();
    const float z = GetTransform()->Position().Z;
    Bounds box(Vector3(world.front().X, world.front().Y, z), Vector3::Zero());
    for (const Vector2& p : world) box.Encapsulate(Vector3(p.X, p.Y, z));
    // Extents are half sizes, so adding the radius once widens the box by it on both sides.
    box.Extents += Vector3(edgeRadius_, edgeRadius_, 0.0f);
    return box;
}

bool EdgeCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (Degenerate()) return false;
    const std::vector<Vector2> world = WorldPoints();
    // A hair of tolerance, so a point computed onto the line counts as on it.
    const float reach = edgeRadius_ + 1e-5f;
    for (std::size_t i = 0; i + 1 < world.size(); ++i)
        if (SqrDistanceToSegment(worldPoint, world[i], world[i + 1]) <= reach * reach) return true;
    return false;
}

}  // namespace Engine
