/*
 * Tests and grows axis-aligned boxes by working on their corners, which are derived from centre
 * and extents at each call.
 */
#include "engine/Math/Bounds.hpp"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

bool Bounds::Contains(Vector3 p) const {
    const Vector3 min = Min(), max = Max();
    return p.X >= min.X && p.X <= max.X && p.Y >= min.Y && p.Y <= max.Y && p.Z >= min.Z && p.Z <= max.Z;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes meet only if their ranges overlap on all three axes; a gap on one is enough to part
    // them.
    const Vector3 min = Min(), max = Max(), oMin = other.Min(), oMax = other.Max();
    return min.X <= oMax.X && max.X >= oMin.X && min.Y <= oMax.Y && max.Y >= oMin.Y && min.Z <= oMax.Z &&
           max.Z >= oMin.Z;
}

// The centre moves too: x from 0 to 2 grown to reach 4 gives centre 2, extent 2.
void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

std::string Bounds::ToString() const {
    return fmt::format("Center: {}, Extents: {}", Center.ToString(), Extents.ToString());
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << b.ToString();
}

}  // namespace Engine
