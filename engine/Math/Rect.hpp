#pragma once
// An axis-aligned 2-D rectangle: position of its minimum corner, width and height.
#include <iosfwd>
#include <string>

#include "engine/Math/Vector2.hpp"

namespace Engine {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : X(position.X), Y(position.Y), Width(size.X), Height(size.Y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return Width >= 0 ? X : X + Width; }
    constexpr float XMax() const { return Width >= 0 ? X + Width : X; }
    constexpr float YMin() const { return Height >= 0 ? Y : Y + Height; }
    constexpr float YMax() const { return Height >= 0 ? Y + Height : Y; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {X + Width / 2.0f, Y + Height / 2.0f}; }
    constexpr Vector2 Position() const { return {X, Y}; }
    constexpr Vector2 Size() const { return {Width, Height}; }

    // The minimum edges are inside, the maximum edges outside.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= XMin() && point.X < XMax() && point.Y >= YMin() && point.Y < YMax();
    }
    // Shared area of positive size (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // "(x:x.xx, y:y.yy, width:w.ww, height:h.hh)"
    std::string ToString() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace Engine
