#include "engine/Render/Raster.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Render/PixelOps.hpp"

namespace Engine::Render::Raster {

namespace {

using namespace PixelOps;

constexpr float kPi = 3.14159265358979323846f;
// How far an inscribed polygon may stay inside a curved outline; the spans
// widen by this much so no edge pixel is missed.
constexpr float kCurveError = 0.25f;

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

struct EdgeLine {
    float Nx, Ny, Offset;  // outward unit normal; distance = n . p - Offset
};

enum class Form { Box, Ellipse, Polygon };

// A convex region with a signed distance (negative inside, in pixels) and the
// per-row spans the rasteriser walks.
class Region {
public:
    static Region Empty() { return Region(); }

    static Region Box(const LocalFrame& frame, float hw, float hh, float radius, bool axisAligned) {
        Region r;
        r.form_ = Form::Box;
        r.frame_ = frame;
        r.hw_ = hw;
        r.hh_ = hh;
        r.axisAligned_ = axisAligned;
        r.empty_ = !(hw > 0.0f && hh > 0.0f);
        r.radius_ = r.empty_ || !(radius > 0.0f) ? 0.0f : std::min({radius, hw, hh});
        if (!r.empty_ && !axisAligned) r.Polygonise();
        return r;
    }

    static Region Ellipse(const LocalFrame& frame, float hw, float hh, bool axisAligned) {
        Region r;
        r.form_ = Form::Ellipse;
        r.frame_ = frame;
        r.hw_ = hw;
        r.hh_ = hh;
        r.axisAligned_ = axisAligned;
        r.empty_ = !(hw > 0.0f && hh > 0.0f);
        if (!r.empty_ && !axisAligned) r.Polygonise();
        return r;
    }

    // A convex polygon given in local coordinates.
    static Region Polygon(const LocalFrame& frame, std::vector<PointF> local) {
        Region r;
        r.form_ = Form::Polygon;
        r.frame_ = frame;
        r.local_ = std::move(local);
        float area = 0.0f;
        for (std::size_t i = 0; i < r.local_.size(); ++i) {
            const PointF a = r.local_[i], b = r.local_[(i + 1) % r.local_.size()];
            area += a.X * b.Y - b.X * a.Y;
        }
        r.empty_ = r.local_.size() < 3 || !(std::fabs(area) > 1e-6f);
        if (r.empty_) return r;
        const float sign = area > 0.0f ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < r.local_.size(); ++i) {
            const PointF a = r.local_[i], b = r.local_[(i + 1) % r.local_.size()];
            const float dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
            if (!(len > 1e-9f)) continue;
            const float nx = sign * dy / len, ny = -sign * dx / len;
            r.edges_.push_back({nx, ny, nx * a.X + ny * a.Y});
        }
        r.ToScreenPolygon();
        return r;
    }

    bool IsEmpty() const { return empty_; }
    const LocalFrame& Frame() const { return frame_; }
    float Error() const { return error_; }

    // The same region with its edge moved inward by t.
    Region Inset(float t) const {
        if (empty_) return *this;
        switch (form_) {
            case Form::Box: return Box(frame_, hw_ - t, hh_ - t, std::max(radius_ - t, 0.0f), axisAligned_);
            case Form::Ellipse: return Ellipse(frame_, hw_ - t, hh_ - t, axisAligned_);
            case Form::Polygon: {
                // Only triangles are insetted: scaled about their incentre.
                if (local_.size() != 3) return Empty();
                const PointF a = local_[0], b = local_[1], c = local_[2];
                const float la = std::hypot(b.X - c.X, b.Y - c.Y), lb = std::hypot(a.X - c.X, a.Y - c.Y),
                            lc = std::hypot(a.X - b.X, a.Y - b.Y), perimeter = la + lb + lc;
                const float area = std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5f;
                const float inradius = 2.0f * area / perimeter;
                if (!(inradius > t)) return Empty();
                const PointF centre{(la * a.X + lb * b.X + lc * c.X) / perimeter, (la * a.Y + lb * b.Y + lc * c.Y) / perimeter};
                const float k = (inradius - t) / inradius;
                std::vector<PointF> inner;
                for (PointF p : local_) inner.push_back({centre.X + (p.X - centre.X) * k, centre.Y + (p.Y - centre.Y) * k});
                return Polygon(frame_, std::move(inner));
            }
        }
        return Empty();
    }

    float Distance(PointF p) const {
        switch (form_) {
            case Form::Box: {
                const float qx = std::fabs(p.X) - hw_ + radius_, qy = std::fabs(p.Y) - hh_ + radius_;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius_;
            }
            case Form::Ellipse: {
                if (hw_ == hh_) return std::hypot(p.X, p.Y) - hw_;
                const float k0 = std::hypot(p.X / hw_, p.Y / hh_);
                const float k1 = std::hypot(p.X / (hw_ * hw_), p.Y / (hh_ * hh_));
                if (!(k1 > 0.0f)) return -std::min(hw_, hh_);
                return k0 * (k0 - 1.0f) / k1;
            }
            case Form::Polygon: {
                float d = -1e30f;
                for (const auto& e : edges_) d = std::max(d, e.Nx * p.X + e.Ny * p.Y - e.Offset);
                return d;
            }
        }
        return 1e30f;
    }

    // Rows that may hold covered pixels: [top, bottom).
    int Top() const {
        if (Analytic()) return static_cast<int>(std::floor(frame_.Cy - hh_ - 0.5f));
        return static_cast<int>(std::floor(minY_ - error_ - 0.5f));
    }
    int Bottom() const {
        if (Analytic()) return static_cast<int>(std::ceil(frame_.Cy + hh_ + 0.5f));
        return static_cast<int>(std::ceil(maxY_ + error_ + 0.5f));
    }

    // The widest extent of the region over pixel row y.
    bool Outer(int y, float& left, float& right) const {
        const float y0 = static_cast<float>(y), y1 = y0 + 1.0f;
        if (Analytic()) {
            const float cy = frame_.Cy;
            const float nearest = std::clamp(std::clamp(0.0f, y0 - cy, y1 - cy), -hh_, hh_);
            const float half = HalfWidth(nearest);
            if (half < 0.0f) return false;
            left = frame_.Cx - half;
            right = frame_.Cx + half;
            return true;
        }
        float l0, r0, l1, r1;
        const bool has0 = SpanAt(y0, l0, r0), has1 = SpanAt(y1, l1, r1);
        left = 1e30f;
        right = -1e30f;
        if (has0) left = std::min(left, l0), right = std::max(right, r0);
        if (has1) left = std::min(left, l1), right = std::max(right, r1);
        for (PointF p : screen_)
            if (p.Y >= y0 && p.Y <= y1) left = std::min(left, p.X), right = std::max(right, p.X);
        return left <= right;
    }

    // The extent over which pixels of row y lie wholly inside the region.
    bool Inner(int y, float& left, float& right) const {
        if (empty_) return false;
        const float y0 = static_cast<float>(y), y1 = y0 + 1.0f;
        if (Analytic()) {
            const float cy = frame_.Cy;
            if (y0 - cy < -hh_ || y1 - cy > hh_) return false;
            const float half = std::min(HalfWidth(y0 - cy), HalfWidth(y1 - cy));
            if (!(half > 0.0f)) return false;
            left = frame_.Cx - half;
            right = frame_.Cx + half;
            return true;
        }
        float l0, r0, l1, r1;
        if (!SpanAt(y0, l0, r0) || !SpanAt(y1, l1, r1)) return false;
        left = std::max(l0, l1);
        right = std::min(r0, r1);
        return left < right;
    }

private:
    bool Analytic() const { return form_ != Form::Polygon && axisAligned_; }

    float HalfWidth(float dy) const {
        const float ady = std::fabs(dy);
        if (ady > hh_) return -1.0f;
        if (form_ == Form::Ellipse) {
            const float t = ady / hh_;
            return hw_ * std::sqrt(std::max(0.0f, 1.0f - t * t));
        }
        const float straight = hh_ - radius_;
        if (ady <= straight) return hw_;
        const float e = ady - straight;
        return hw_ - radius_ + std::sqrt(std::max(0.0f, radius_ * radius_ - e * e));
    }

    bool SpanAt(float y, float& left, float& right) const {
        left = 1e30f;
        right = -1e30f;
        const std::size_t n = screen_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const PointF a = screen_[i], b = screen_[(i + 1) % n];
            if ((a.Y > y && b.Y > y) || (a.Y < y && b.Y < y)) continue;
            if (a.Y == b.Y) {
                left = std::min({left, a.X, b.X});
                right = std::max({right, a.X, b.X});
                continue;
            }
            const float x = a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return left <= right;
    }

    // Curved or turned outlines walk spans over an inscribed polygon.
    void Polygonise() {
        const float radius = form_ == Form::Ellipse ? std::max(hw_, hh_) : radius_;
        int segments = 8;
        if (radius > kCurveError) {
            const float step = std::acos(1.0f - kCurveError / radius);
            segments = static_cast<int>(std::ceil(kPi / step));
        }
        segments = std::clamp((segments + 3) / 4 * 4, 8, 256);
        local_.clear();
        if (form_ == Form::Ellipse) {
            for (int i = 0; i < segments; ++i) {
                const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
                local_.push_back({hw_ * std::cos(a), hh_ * std::sin(a)});
            }
        } else if (radius_ <= 0.0f) {
            local_ = {{-hw_, -hh_}, {hw_, -hh_}, {hw_, hh_}, {-hw_, hh_}};
        } else {
            const int perCorner = segments / 4;
            const PointF corners[4] = {{hw_ - radius_, hh_ - radius_},
                                       {-(hw_ - radius_), hh_ - radius_},
                                       {-(hw_ - radius_), -(hh_ - radius_)},
                                       {hw_ - radius_, -(hh_ - radius_)}};
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i <= perCorner; ++i) {
                    const float a = (static_cast<float>(c) + static_cast<float>(i) / perCorner) * kPi * 0.5f;
                    local_.push_back({corners[c].X + radius_ * std::cos(a), corners[c].Y + radius_ * std::sin(a)});
                }
        }
        error_ = kCurveError;
        ToScreenPolygon();
    }

    void ToScreenPolygon() {
        screen_.clear();
        minY_ = 1e30f;
        maxY_ = -1e30f;
        for (PointF p : local_) {
            const PointF s = frame_.ToScreen(p);
            screen_.push_back(s);
            minY_ = std::min(minY_, s.Y);
            maxY_ = std::max(maxY_, s.Y);
        }
    }

    Form form_ = Form::Box;
    LocalFrame frame_;
    float hw_ = 0, hh_ = 0, radius_ = 0;
    bool axisAligned_ = true;
    bool empty_ = true;
    std::vector<PointF> local_;
    std::vector<EdgeLine> edges_;
    std::vector<PointF> screen_;
    float minY_ = 0, maxY_ = 0;
    float error_ = 0;
};

std::uint32_t Coverage8(float distance) {
    const float c = 0.5f - distance;
    if (c <= 0.0f) return 0;
    if (c >= 1.0f) return 255;
    return static_cast<std::uint32_t>(c * 255.0f + 0.5f);
}

RectInt ClipToTarget(const FrameBuffer& target, const RectInt& clip) {
    return RectInt::Intersect(clip, {0, 0, target.Width(), target.Height()});
}

int FloorInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilInt(float v) { return static_cast<int>(std::ceil(v)); }

// Walks the rows of a region: whole spans go to shader.Solid, the pixels along
// the edge to shader.Edge with their distance to the outline. `solid` gives the
// spans that need no distance (the region itself, or its inset fill area).
template <class Shader>
void Rasterize(FrameBuffer& target, const RectInt& clipRect, const Region& region, const Region& solid, Shader& shader) {
    if (region.IsEmpty()) return;
    const RectInt clip = ClipToTarget(target, clipRect);
    if (clip.Empty()) return;
    const int top = std::max(clip.Y, region.Top()), bottom = std::min(clip.Bottom(), region.Bottom());
    const float pad = 0.5f + region.Error();
    const LocalFrame& frame = region.Frame();
    for (int y = top; y < bottom; ++y) {
        float outerLeft, outerRight;
        if (!region.Outer(y, outerLeft, outerRight)) continue;
        const int xa = std::max(clip.X, FloorInt(outerLeft - pad));
        const int xb = std::min(clip.Right(), CeilInt(outerRight + pad));
        if (xa >= xb) continue;
        int sa = xb, sb = xb;
        float innerLeft, innerRight;
        if (solid.Inner(y, innerLeft, innerRight)) {
            sa = std::clamp(CeilInt(innerLeft), xa, xb);
            sb = std::clamp(FloorInt(innerRight), xa, xb);
            if (sb <= sa) sa = sb = xb;
        }
        std::uint32_t* row = target.Row(y);
        const float py = static_cast<float>(y) + 0.5f;
        auto edge = [&](int x0, int x1) {
            if (x0 >= x1) return;
            PointF p = frame.ToLocal(static_cast<float>(x0) + 0.5f, py);
            for (int x = x0; x < x1; ++x) {
                shader.Edge(row, x, y, region.Distance(p));
                p.X += frame.Cos;
                p.Y += frame.Sin;
            }
        };
        edge(xa, sa);
        if (sa < sb) shader.Solid(row, sa, sb, y);
        edge(sb, xb);
    }
}

void FillSpan(std::uint32_t* row, int x0, int x1, Pixel color) {
    if ((color >> 24) == 255u) {
        std::fill(row + x0, row + x1, color);
    } else if ((color >> 24) != 0u) {
        for (int x = x0; x < x1; ++x) row[x] = Over(color, row[x]);
    }
}

struct ColorShader {
    Pixel Fill;
    Pixel Outline;
    float OutlineWidth;

    void Solid(std::uint32_t* row, int x0, int x1, int) const { FillSpan(row, x0, x1, Fill); }

    void Edge(std::uint32_t* row, int x, int, float distance) const {
        const std::uint32_t outer = Coverage8(distance);
        if (outer == 0) return;
        if (OutlineWidth <= 0.0f) {
            BlendInto(row[x], outer == 255 ? Fill : Scale(Fill, outer));
            return;
        }
        const std::uint32_t inner = Coverage8(distance + OutlineWidth);
        BlendInto(row[x], Scale(Fill, inner) + Scale(Outline, outer - inner));
    }
};

LocalFrame PlacedFrame(const Placement& placement, RectF dest) {
    const float radians = placement.Rotation * kPi / 180.0f;
    LocalFrame frame;
    frame.Cos = std::cos(radians);
    frame.Sin = std::sin(radians);
    const PointF centre = dest.Center();
    const float dx = centre.X - placement.Origin.X, dy = centre.Y - placement.Origin.Y;
    frame.Cx = dx * frame.Cos + dy * frame.Sin + placement.Origin.X;
    frame.Cy = -dx * frame.Sin + dy * frame.Cos + placement.Origin.Y;
    return frame;
}

RectF Normalised(RectF r) {
    if (r.W < 0) r.X += r.W, r.W = -r.W;
    if (r.H < 0) r.Y += r.H, r.H = -r.H;
    return r;
}

// A turn by a whole number of quarter turns: 0 none, 1 a quarter (or three),
// 2 a half; -1 any other angle.
int QuarterTurns(float degrees) {
    const float q = degrees / 90.0f;
    const float rounded = std::round(q);
    if (std::fabs(q - rounded) > 1e-5f) return -1;
    const long turns = ((static_cast<long>(rounded) % 4) + 4) % 4;
    return turns == 0 ? 0 : (turns == 2 ? 2 : 1);
}

Region ShapeRegion(ShapeKind kind, const Placement& placement, float cornerRadius, bool flipY) {
    const RectF dest = Normalised(placement.Dest);
    float hw = dest.W * 0.5f, hh = dest.H * 0.5f;
    LocalFrame frame = PlacedFrame(placement, dest);
    const int turns = QuarterTurns(placement.Rotation);
    const bool circle = kind == ShapeKind::Circle && hw == hh;
    if (kind == ShapeKind::Triangle) {
        const float apex = flipY ? hh : -hh;
        return Region::Polygon(frame, {{0.0f, apex}, {hw, -apex}, {-hw, -apex}});
    }
    const bool axisAligned = circle || turns >= 0;
    if (axisAligned) {
        // Symmetric shapes turned by quarter turns stay axis-aligned.
        if (turns == 1 && !circle) std::swap(hw, hh);
        frame.Cos = 1.0f;
        frame.Sin = 0.0f;
    }
    switch (kind) {
        case ShapeKind::Rectangle: return Region::Box(frame, hw, hh, 0.0f, axisAligned);
        case ShapeKind::RoundedRectangle: return Region::Box(frame, hw, hh, cornerRadius, axisAligned);
        case ShapeKind::Circle: return Region::Ellipse(frame, hw, hh, axisAligned);
        case ShapeKind::Triangle: break;
    }
    return Region::Empty();
}

bool Finite(const Placement& p) {
    return std::isfinite(p.Dest.X) && std::isfinite(p.Dest.Y) && std::isfinite(p.Dest.W) && std::isfinite(p.Dest.H) &&
           std::isfinite(p.Rotation) && std::isfinite(p.Origin.X) && std::isfinite(p.Origin.Y);
}

// Bilinear sampling of a premultiplied texture, clamped to the source area.
struct ImageShader {
    const std::uint32_t* Texels;
    int Stride;
    int MinX, MaxX, MinY, MaxY;
    // Texel coordinates (minus half a texel) of a screen point: u = U0 + Ux x + Uy y.
    double U0, Ux, Uy, V0, Vx, Vy;
    Pixel Tint;
    bool Tinted;

    Pixel Sample(std::int32_t u, std::int32_t v) const {
        const int x0 = u >> 16, y0 = v >> 16;
        const std::uint32_t wx = (static_cast<std::uint32_t>(u) >> 8) & 255u;
        const std::uint32_t wy = (static_cast<std::uint32_t>(v) >> 8) & 255u;
        const int xa = std::clamp(x0, MinX, MaxX), xb = std::clamp(x0 + 1, MinX, MaxX);
        const int ya = std::clamp(y0, MinY, MaxY), yb = std::clamp(y0 + 1, MinY, MaxY);
        const std::uint32_t* r0 = Texels + static_cast<std::ptrdiff_t>(ya) * Stride;
        const std::uint32_t* r1 = Texels + static_cast<std::ptrdiff_t>(yb) * Stride;
        const Pixel top = wx ? Lerp(r0[xa], r0[xb], wx) : r0[xa];
        const Pixel bottom = wx ? Lerp(r1[xa], r1[xb], wx) : r1[xa];
        Pixel p = wy ? Lerp(top, bottom, wy) : top;
        return Tinted ? Modulate(p, Tint) : p;
    }

    void Start(int x, int y, std::int32_t& u, std::int32_t& v, std::int32_t& du, std::int32_t& dv) const {
        const double px = x + 0.5, py = y + 0.5;
        u = static_cast<std::int32_t>(std::floor((U0 + Ux * px + Uy * py) * 65536.0));
        v = static_cast<std::int32_t>(std::floor((V0 + Vx * px + Vy * py) * 65536.0));
        du = static_cast<std::int32_t>(std::lround(Ux * 65536.0));
        dv = static_cast<std::int32_t>(std::lround(Vx * 65536.0));
    }

    void Solid(std::uint32_t* row, int x0, int x1, int y) const {
        std::int32_t u, v, du, dv;
        Start(x0, y, u, v, du, dv);
        for (int x = x0; x < x1; ++x, u += du, v += dv) BlendInto(row[x], Sample(u, v));
    }

    void Edge(std::uint32_t* row, int x, int y, float distance) const {
        const std::uint32_t coverage = Coverage8(distance);
        if (coverage == 0) return;
        std::int32_t u, v, du, dv;
        Start(x, y, u, v, du, dv);
        const Pixel p = Sample(u, v);
        BlendInto(row[x], coverage == 255 ? p : Scale(p, coverage));
    }
};

bool NearInt(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Unturned, unscaled and on whole pixels: texels map one to one.
void CopyImage(FrameBuffer& target, const RectInt& clipRect, const Texture& texture, RectF source, RectF dest, Pixel tint,
               bool tinted, bool flipX, bool flipY) {
    const RectInt clip = ClipToTarget(target, clipRect);
    const int dx = static_cast<int>(std::round(dest.X)), dy = static_cast<int>(std::round(dest.Y));
    const int sx = static_cast<int>(std::round(source.X)), sy = static_cast<int>(std::round(source.Y));
    const int w = static_cast<int>(std::round(source.W)), h = static_cast<int>(std::round(source.H));
    const RectInt area = RectInt::Intersect(clip, {dx, dy, w, h});
    if (area.Empty()) return;
    const std::uint32_t* texels = texture.Premultiplied().data();
    const int stride = texture.Width();
    for (int y = area.Y; y < area.Bottom(); ++y) {
        const int ty = sy + (flipY ? h - 1 - (y - dy) : y - dy);
        const std::uint32_t* src = texels + static_cast<std::ptrdiff_t>(ty) * stride + sx;
        std::uint32_t* row = target.Row(y);
        for (int x = area.X; x < area.Right(); ++x) {
            const int tx = flipX ? w - 1 - (x - dx) : x - dx;
            const Pixel p = tinted ? Modulate(src[tx], tint) : src[tx];
            BlendInto(row[x], p);
        }
    }
}

}  // namespace

void FillShape(FrameBuffer& target, const RectInt& clip, ShapeKind kind, const Placement& placement, float cornerRadius,
               float outlineWidth, Pixel fill, Pixel outline, bool flipY) {
    if (!Finite(placement) || ((fill >> 24) == 0u && ((outline >> 24) == 0u || !(outlineWidth > 0.0f)))) return;
    const Region region = ShapeRegion(kind, placement, cornerRadius, flipY);
    if (region.IsEmpty()) return;
    const float width = std::isfinite(outlineWidth) && outlineWidth > 0.0f ? outlineWidth : 0.0f;
    const ColorShader shader{fill, outline, width};
    if (width > 0.0f) {
        const Region inner = region.Inset(width);
        Rasterize(target, clip, region, inner, shader);
    } else {
        Rasterize(target, clip, region, region, shader);
    }
}

void FillTriangle(FrameBuffer& target, const RectInt& clip, PointF a, PointF b, PointF c, Pixel color) {
    for (PointF p : {a, b, c})
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return;
    const Region region = Region::Polygon(LocalFrame{}, {a, b, c});
    const ColorShader shader{color, 0u, 0.0f};
    Rasterize(target, clip, region, region, shader);
}

void DrawImage(FrameBuffer& target, const RectInt& clip, const Texture& texture, RectF source, const Placement& placement,
               Pixel tint, bool flipX, bool flipY) {
    if (!Finite(placement) || (tint >> 24) == 0u) return;
    // Source clamped to the texture.
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    const float sx0 = std::clamp(source.X, 0.0f, tw), sy0 = std::clamp(source.Y, 0.0f, th);
    const float sx1 = std::clamp(source.X + source.W, 0.0f, tw), sy1 = std::clamp(source.Y + source.H, 0.0f, th);
    if (!(sx1 > sx0) || !(sy1 > sy0)) return;
    source = {sx0, sy0, sx1 - sx0, sy1 - sy0};

    RectF dest = placement.Dest;
    if (dest.W < 0) flipX = !flipX;
    if (dest.H < 0) flipY = !flipY;
    dest = Normalised(dest);
    if (!(dest.W > 0.0f) || !(dest.H > 0.0f)) return;
    const bool tinted = tint != 0xFFFFFFFFu;

    const int turns = QuarterTurns(placement.Rotation);
    if (turns == 0 && std::fabs(dest.W - source.W) < 1e-3f && std::fabs(dest.H - source.H) < 1e-3f && NearInt(dest.X) &&
        NearInt(dest.Y) && NearInt(source.X) && NearInt(source.Y) && NearInt(source.W) && NearInt(source.H)) {
        CopyImage(target, clip, texture, source, dest, tint, tinted, flipX, flipY);
        return;
    }

    // Screen point -> unturned point -> normalised quad position -> texel.
    const float radians = placement.Rotation * kPi / 180.0f;
    const double cs = std::cos(radians), sn = std::sin(radians);
    const double ox = placement.Origin.X, oy = placement.Origin.Y;
    auto texel = [&](double qx, double qy, double& u, double& v) {
        const double dx = qx - ox, dy = qy - oy;
        const double px = cs * dx - sn * dy + ox, py = sn * dx + cs * dy + oy;
        double s = (px - dest.X) / dest.W, t = (py - dest.Y) / dest.H;
        if (flipX) s = 1.0 - s;
        if (flipY) t = 1.0 - t;
        u = source.X + s * source.W - 0.5;
        v = source.Y + t * source.H - 0.5;
    };
    ImageShader shader{};
    shader.Texels = texture.Premultiplied().data();
    shader.Stride = texture.Width();
    shader.MinX = static_cast<int>(std::floor(source.X));
    shader.MaxX = std::min(texture.Width() - 1, static_cast<int>(std::ceil(source.X + source.W)) - 1);
    shader.MinY = static_cast<int>(std::floor(source.Y));
    shader.MaxY = std::min(texture.Height() - 1, static_cast<int>(std::ceil(source.Y + source.H)) - 1);
    double u1, v1, u2, v2;
    texel(0, 0, shader.U0, shader.V0);
    texel(1, 0, u1, v1);
    texel(0, 1, u2, v2);
    shader.Ux = u1 - shader.U0;
    shader.Vx = v1 - shader.V0;
    shader.Uy = u2 - shader.U0;
    shader.Vy = v2 - shader.V0;
    shader.Tint = tint;
    shader.Tinted = tinted;

    LocalFrame frame = PlacedFrame(placement, dest);
    float hw = dest.W * 0.5f, hh = dest.H * 0.5f;
    const bool axisAligned = turns >= 0;
    if (axisAligned) {
        if (turns == 1) std::swap(hw, hh);
        frame.Cos = 1.0f;
        frame.Sin = 0.0f;
    }
    const Region region = Region::Box(frame, hw, hh, 0.0f, axisAligned);
    Rasterize(target, clip, region, region, shader);
}

void DrawMask(FrameBuffer& target, const RectInt& clipRect, const std::uint8_t* mask, int width, int height, int pitch,
              int x, int y, Pixel color) {
    if ((color >> 24) == 0u || !mask) return;
    const RectInt area = RectInt::Intersect(ClipToTarget(target, clipRect), {x, y, width, height});
    if (area.Empty()) return;
    const bool opaque = (color >> 24) == 255u;
    for (int row = area.Y; row < area.Bottom(); ++row) {
        const std::uint8_t* m = mask + static_cast<std::ptrdiff_t>(row - y) * pitch - x;
        std::uint32_t* dst = target.Row(row);
        for (int col = area.X; col < area.Right(); ++col) {
            const std::uint32_t c = m[col];
            if (c == 0u) continue;
            if (c == 255u && opaque)
                dst[col] = color;
            else
                dst[col] = Over(Scale(color, c), dst[col]);
        }
    }
}

}  // namespace Engine::Render::Raster
