/*
 * Turns a shape kind into its name, which shape sprites take as their initial name; a value
 * outside the enum gives "Unknown".
 */
#include "engine/Render/Shape.hpp"

namespace Engine::Render {

std::string_view ShapeKindName(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Rectangle:
            return "Rectangle";
        case ShapeKind::RoundedRectangle:
            return "RoundedRectangle";
        case ShapeKind::Circle:
            return "Circle";
        case ShapeKind::Triangle:
            return "Triangle";
    }
    return "Unknown";
}

}  // namespace Engine::Render
