/*
 * Builds the two-decimal text form of a rectangle, and the stream operator prints that same text.
 */
#include "engine/Math/Rect.hpp"

#include <fmt/format.h>

#include <ostream>

namespace Engine {

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", X, Y, Width, Height);
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.ToString();
}

}  // namespace Engine
