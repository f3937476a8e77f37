#pragma once
// An axis-aligned box given by its centre and extents (half its size).
#include <iosfwd>
#include <string>

#include "engine/Math/Vector3.hpp"

namespace Engine {

struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }

    // Points on the faces are inside.
    bool Contains(Vector3 point) const;
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const;
    // Grows to include the point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    std::string ToString() const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.Center == b.Center && a.Extents == b.Extents;
    }
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace Engine
