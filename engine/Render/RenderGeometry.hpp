#pragma once
// Points and rectangles of the drawing layer, in screen pixels: origin at the
// top-left corner, x to the right, y down.
#include <algorithm>

namespace Engine::Render {

struct PointF {
    float X = 0;
    float Y = 0;
    bool operator==(const PointF&) const = default;
};

struct RectF {
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;

    float Right() const { return X + W; }
    float Bottom() const { return Y + H; }
    PointF Center() const { return {X + W * 0.5f, Y + H * 0.5f}; }
    bool Contains(PointF p) const { return p.X >= X && p.X < X + W && p.Y >= Y && p.Y < Y + H; }
    bool operator==(const RectF&) const = default;
};

struct RectInt {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;

    int Right() const { return X + W; }
    int Bottom() const { return Y + H; }
    bool Empty() const { return W <= 0 || H <= 0; }
    bool Contains(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
    bool operator==(const RectInt&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static RectInt Intersect(const RectInt& a, const RectInt& b) {
        const int x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
        const int x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace Engine::Render
