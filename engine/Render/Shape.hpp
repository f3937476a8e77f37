#pragma once
// Vector shapes: drawn from their geometry at any size, anti-aliased, so the
// game looks clean without bitmap art.
#include <string_view>

#include "engine/Render/Color32.hpp"

namespace Engine::Render {

enum class ShapeKind {
    Rectangle,
    RoundedRectangle,
    // An ellipse filling its rectangle; a circle when the rectangle is square.
    Circle,
    // Isosceles, apex at the top centre of its rectangle, base along the bottom.
    Triangle,
};

std::string_view ShapeKindName(ShapeKind kind);

struct ShapeStyle {
    ShapeKind Kind = ShapeKind::Rectangle;
    Color32 Fill = Color32::White();
    // Rounded rectangles only; at most half the shorter side.
    float CornerRadius = 0.0f;
    // A band of this width inside the edge in the outline colour; 0 for none.
    float OutlineWidth = 0.0f;
    Color32 Outline = Color32::Black();

    bool operator==(const ShapeStyle&) const = default;
};

}  // namespace Engine::Render
