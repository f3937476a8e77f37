/*
 * Formats both vector types as text with two decimals per component; the stream operators reuse
 * ToString, so Vector2(1, -0.5) prints as (1.00, -0.50) either way.
 */
#include <fmt/format.h>

#include <ostream>

#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"

namespace Engine {

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", X, Y);
}
std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", X, Y, Z);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << v.ToString();
}
std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << v.ToString();
}

}  // namespace Engine
