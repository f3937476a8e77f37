#pragma once
// The rasteriser's view of a shape: a convex region with a signed distance
// (negative inside, in pixels) and, per pixel row, the extent it may cover and
// the extent it covers wholly. Axis-aligned boxes and ellipses answer rows
// analytically; turned ones and triangles walk an inscribed polygon.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Render/RenderGeometry.hpp"

namespace Engine::Render::Raster {

// Float to int without undefined behaviour: far-off values (and NaN) land on
// a bound no frame reaches.
inline int ToInt(float v) {
    if (!(v > -1e9f)) return -1000000000;
    if (!(v < 1e9f)) return 1000000000;
    return static_cast<int>(v);
}

// Distances here stay far from overflow; hypot's care is not needed.
inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Shape-local coordinates: local = R^-1 (screen - centre), where R turns
// counter-clockwise on screen (y down).
struct LocalFrame {
    float Cx = 0, Cy = 0, Cos = 1, Sin = 0;

    PointF ToLocal(float x, float y) const {
        const float dx = x - Cx, dy = y - Cy;
        return {Cos * dx - Sin * dy, Sin * dx + Cos * dy};
    }
    PointF ToScreen(PointF l) const { return {l.X * Cos + l.Y * Sin + Cx, -l.X * Sin + l.Y * Cos + Cy}; }
};

// Signed distances, one functor per form, so edge loops inline them.
struct BoxDistance {
    float Hw, Hh, Radius;
    float operator()(PointF p) const {
        const float qx = std::fabs(p.X) - Hw + Radius, qy = std::fabs(p.Y) - Hh + Radius;
        const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - Radius;
    }
};

struct CircleDistance {
    float Radius;
    float operator()(PointF p) const { return Length(p.X, p.Y) - Radius; }
};

// A close approximation near the outline, which is all coverage needs.
struct EllipseDistance {
    float A, B;
    float operator()(PointF p) const {
        const float k0 = Length(p.X / A, p.Y / B);
        const float k1 = Length(p.X / (A * A), p.Y / (B * B));
        if (!(k1 > 0.0f)) return -std::min(A, B);
        return k0 * (k0 - 1.0f) / k1;
    }
};

struct EdgeLine {
    float Nx, Ny, Offset;  // outward unit normal; distance = n . p - Offset
};

struct PolygonDistance {
    const EdgeLine* Edges;
    int Count;
    float operator()(PointF p) const {
        float d = Edges[0].Nx * p.X + Edges[0].Ny * p.Y - Edges[0].Offset;
        for (int i = 1; i < Count; ++i)
            d = std::max(d, Edges[i].Nx * p.X + Edges[i].Ny * p.Y - Edges[i].Offset);
        return d;
    }
};

enum class Form { Box, Ellipse, Polygon };

class Region {
public:
    static Region Empty() { return Region(); }
    static Region Box(const LocalFrame& frame, float hw, float hh, float radius, bool axisAligned);
    static Region Ellipse(const LocalFrame& frame, float hw, float hh, bool axisAligned);
    // A convex polygon given in local coordinates, in either winding.
    static Region Polygon(const LocalFrame& frame, std::vector<PointF> local);

    bool IsEmpty() const { return empty_; }
    Form GetForm() const { return form_; }
    const LocalFrame& Frame() const { return frame_; }
    float Error() const { return error_; }

    BoxDistance Box() const { return {hw_, hh_, radius_}; }
    EllipseDistance Ellipse() const { return {hw_, hh_}; }
    bool IsCircle() const { return form_ == Form::Ellipse && hw_ == hh_; }
    PolygonDistance Polygon() const { return {edges_.data(), static_cast<int>(edges_.size())}; }

    // The same region with its outline moved inward by t.
    Region Inset(float t) const;

    // Rows [Top, Bottom) may hold covered pixels: a pixel is covered when its
    // centre lies less than half a pixel from the region.
    int Top() const;
    int Bottom() const;
    // The widest extent of the region over pixel row y.
    bool Outer(int y, float& left, float& right) const;
    // The extent over which the pixels of row y lie wholly inside.
    bool Inner(int y, float& left, float& right) const;
    // Along the top and bottom edges of an axis-aligned box, the pixels whose
    // centres lie in [left, right] of row y are all at the same distance.
    bool UniformSpan(int y, float& left, float& right, float& distance) const;

private:
    struct ScreenEdge {
        float Top, Bottom;  // y range
        float X;            // x at Top
        float Slope;        // dx / dy; unused for flat edges
        float Left, Right;  // x range of a flat edge
        bool Flat;
    };

    bool Analytic() const { return form_ != Form::Polygon && axisAligned_; }
    float HalfWidth(float dy) const;
    bool SpanAt(float y, float& left, float& right) const;
    void Polygonise();
    void ToScreenPolygon();

    Form form_ = Form::Box;
    LocalFrame frame_;
    float hw_ = 0, hh_ = 0, radius_ = 0;
    bool axisAligned_ = true;
    bool empty_ = true;
    std::vector<PointF> local_;
    std::vector<EdgeLine> edges_;
    std::vector<PointF> screen_;
    std::vector<ScreenEdge> screenEdges_;
    float minY_ = 0, maxY_ = 0;
    float error_ = 0;
    // Rows are walked in order, so each span is asked for twice in a row.
    mutable float memoY_[2] = {NAN, NAN};
    mutable float memoLeft_[2] = {0, 0}, memoRight_[2] = {0, 0};
    mutable bool memoHas_[2] = {false, false};
    mutable int memoNext_ = 0;
};

}  // namespace Engine::Render::Raster
