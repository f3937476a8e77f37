/*
 * Records drawing commands and later paints them into a frame buffer, strip by strip. The
 * recording calls reject input that would draw nothing, work out geometry and texel mapping once,
 * and store each command with the rows it can reach. Execute then cuts each command's clip to the
 * strip and hands it to Run, which picks a path: shapes and images go through Rasterize with a
 * shader, copies and masks through loops of their own. A command can therefore run several times
 * with different clips, so each path computes its pixels from absolute screen positions, and
 * recorded order decides what lies on top.
 */
#include "engine/Render/Raster.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Render/PixelOps.hpp"
#include "engine/Render/SpanBlend.hpp"

namespace Engine::Render::Raster {

namespace {

using namespace PixelOps;

// Turns a signed distance in pixels, negative inside, into coverage across a band one pixel wide
// centred on the outline: -0.5 or less gives 255, 0 gives 128, 0.25 gives 64, and 0.5 or more
// gives 0.
std::uint32_t Coverage8(float distance) {
    const float c = 0.5f - distance;
    if (c <= 0.0f) return 0;
    if (c >= 1.0f) return 255;
    return static_cast<std::uint32_t>(c * 255.0f + 0.5f);
}

// Rows lie far apart in memory: fetch a later row's span ahead, so the first
// touch of each row does not wait for memory.
inline void Prefetch(const std::uint32_t* row, int x0, int x1) {
    if (x0 >= x1) return;
    for (int x = x0; x < x1; x += 16) __builtin_prefetch(row + x, 1);
    // The loop steps 16 pixels, or 64 bytes, from an unaligned start, so the last pixel can lie on
    // a cache line the loop did not touch.
    __builtin_prefetch(row + x1 - 1, 1);
}

int FloorInt(float v) {
    return ToInt(std::floor(v));
}
int CeilInt(float v) {
    return ToInt(std::ceil(v));
}

// 16.16 fixed point, bounded so texel arithmetic cannot overflow.
std::int32_t ToFixed(double v) {
    // The limit is 2^30, or 16384 texels either way; 1.5 becomes 98304. Flooring keeps negative
    // values consistent with the shifts in Sample, which also round down.
    return static_cast<std::int32_t>(std::clamp(std::floor(v * 65536.0), -1073741824.0, 1073741824.0));
}

// Walks the rows of a region: whole spans go to shader.Solid, uniform runs
// along a box's top and bottom to shader.Uniform, and the pixels along the
// edge to shader.Edge with their distance to the outline. `solid` gives the
// spans that need no distance (the region itself, or its inset fill area).
// Whole spans inside `hole` are skipped: an opaque layer drawn next covers them.
template <class Shader, class Distance>
void RasterizeRows(FrameBuffer& target, const RectInt& clip, const Region& region, const Region& solid,
                   const Region* hole, const Shader& shader, const Distance& distanceAt) {
    const int top = std::max(clip.Y, region.Top()), bottom = std::min(clip.Bottom(), region.Bottom());
    const float pad = region.Error();
    const LocalFrame& frame = region.Frame();
    for (int y = top; y < bottom; ++y) {
        float outerLeft, outerRight;
        if (!region.Outer(y, outerLeft, outerRight)) continue;
        // The span is widened by the region's error and rounded outwards, so no edge pixel is
        // lost; extra pixels cost little, because their distance gives zero coverage.
        const int xa = std::max(clip.X, FloorInt(outerLeft - pad));
        const int xb = std::min(clip.Right(), CeilInt(outerRight + pad));
        if (xa >= xb) continue;
        int sa = xb, sb = xb;
        float innerLeft, innerRight;
        if (solid.Inner(y, innerLeft, innerRight)) {
            // Rounded inwards, so only pixels wholly between the two limits skip the distance
            // test: 2.3 to 9.8 gives pixels 3 to 8, with sb = 9 as the exclusive end.
            sa = std::clamp(CeilInt(innerLeft), xa, xb);
            sb = std::clamp(FloorInt(innerRight), xa, xb);
            // An inner span without a whole pixel is collapsed to the right end, so the test sa <
            // sb below fails and the row is treated as all edge or uniform.
            if (sb <= sa) sa = sb = xb;
        }
        std::uint32_t* row = target.Row(y);
        if (y + 3 < bottom) Prefetch(target.Row(y + 3), xa, xb);
        const float py = static_cast<float>(y) + 0.5f;
        auto edge = [&](int x0, int x1) {
            if (x0 >= x1) return;
            // Only the first pixel centre is transformed; one pixel to the right on screen moves
            // the local point by (Cos, Sin), so the loop merely adds.
            PointF p = frame.ToLocal(static_cast<float>(x0) + 0.5f, py);
            for (int x = x0; x < x1; ++x) {
                shader.Edge(row, x, y, distanceAt(p));
                p.X += frame.Cos;
                p.Y += frame.Sin;
            }
        };
        float uniformLeft, uniformRight, distance;
        float holeLeft, holeRight;
        if (sa < sb) {
            edge(xa, sa);
            if (hole && hole->Inner(y, holeLeft, holeRight)) {
                // The clamps keep sa <= ha <= hb <= sb. With a span of 10 to 90 and a hole from
                // 20.4 to 79.6, pixels 10 to 20 and 79 to 89 are drawn; if the hole holds no whole
                // pixel, the two calls together cover the full span.
                const int ha = std::clamp(CeilInt(holeLeft), sa, sb),
                          hb = std::clamp(FloorInt(holeRight), ha, sb);
                if (sa < ha) shader.Solid(row, sa, ha, y);
                if (hb < sb) shader.Solid(row, hb, sb, y);
            } else {
                shader.Solid(row, sa, sb, y);
            }
            edge(sb, xb);
        } else if (region.UniformSpan(y, uniformLeft, uniformRight, distance)) {
            // Selects pixels whose centres lie in the uniform stretch, since the distance is
            // measured at centres: 4.2 to 10.2 gives pixels 4 to 9, with centres 4.5 to 9.5.
            const int ua = std::clamp(CeilInt(uniformLeft - 0.5f), xa, xb);
            const int ub = std::clamp(FloorInt(uniformRight - 0.5f) + 1, ua, xb);
            edge(xa, ua);
            if (ua < ub) shader.Uniform(row, ua, ub, y, distance);
            edge(ub, xb);
        } else {
            edge(xa, xb);
        }
    }
}

// Chooses the distance function once per region, so the row loop is instantiated for each form and
// has no form test per pixel. An empty region or clip draws nothing.
template <class Shader>
void Rasterize(FrameBuffer& target, const RectInt& clip, const Region& region, const Region& solid,
               const Shader& shader, const Region* hole = nullptr) {
    if (region.IsEmpty() || clip.Empty()) return;
    switch (region.GetForm()) {
        case Form::Box:
            RasterizeRows(target, clip, region, solid, hole, shader, region.Box());
            break;
        case Form::Ellipse:
            if (region.IsCircle())
                RasterizeRows(target, clip, region, solid, hole, shader, CircleDistance{region.Box().Hw});
            else
                RasterizeRows(target, clip, region, solid, hole, shader, region.Ellipse());
            break;
        case Form::Polygon:
            RasterizeRows(target, clip, region, solid, hole, shader, region.Polygon());
            break;
    }
}

struct ColorShader {
    Pixel Fill;
    Pixel Outline = 0u;
    float OutlineWidth = 0.0f;

    // Splits the pixel's coverage between fill and outline. With a width of 2, distance -1 is all
    // outline, -5 is all fill, and -2 gives the fill 128 and the outline 127.
    Pixel At(float distance) const {
        const std::uint32_t outer = Coverage8(distance);
        if (outer == 0) return 0u;
        if (OutlineWidth <= 0.0f) return outer == 255 ? Fill : Scale(Fill, outer);
        const std::uint32_t inner = Coverage8(distance + OutlineWidth);
        // The width is positive here, so inner cannot exceed outer and the subtraction does not
        // wrap. Each scaled channel is at most its weight and the weights add up to outer, so the
        // sum cannot carry into the next channel.
        return Scale(Fill, inner) + Scale(Outline, outer - inner);
    }

    // Ignores the outline, so with an outline set the caller must pass spans that lie inside the
    // inset region, as the banded case in Run does.
    void Solid(std::uint32_t* row, int x0, int x1, int) const { SpanBlend::Fill(row + x0, x1 - x0, Fill); }
    void Uniform(std::uint32_t* row, int x0, int x1, int, float distance) const {
        // The whole run shares one distance, so its colour is worked out once and blended as a
        // span.
        SpanBlend::Fill(row + x0, x1 - x0, At(distance));
    }
    void Edge(std::uint32_t* row, int x, int, float distance) const { BlendInto(row[x], At(distance)); }
};

// Bilinear sampling of a premultiplied picture, clamped to the source area.
struct ImageShader {
    const std::uint32_t* Texels;
    int Stride;
    // Inclusive texel limits that Sample clamps to.
    int MinX, MaxX, MinY, MaxY;
    double U0, Ux, Uy, V0, Vx, Vy;
    Pixel Tint;
    bool Tinted;

    // Takes 16.16 coordinates: the high part picks the texel and the next eight bits are the
    // weight of its neighbour. For u = 98304 (1.5), x0 is 1 and wx is 128, an even mix of texels 1
    // and 2.
    Pixel Sample(std::int32_t u, std::int32_t v) const {
        const int x0 = u >> 16, y0 = v >> 16;
        const std::uint32_t wx = (static_cast<std::uint32_t>(u) >> 8) & 255u;
        const std::uint32_t wy = (static_cast<std::uint32_t>(v) >> 8) & 255u;
        // Each neighbour is clamped by itself, so at the border the edge texel is repeated and
        // texels outside the source area do not bleed in.
        const int xa = std::clamp(x0, MinX, MaxX), xb = std::clamp(x0 + 1, MinX, MaxX);
        const int ya = std::clamp(y0, MinY, MaxY), yb = std::clamp(y0 + 1, MinY, MaxY);
        const std::uint32_t* r0 = Texels + static_cast<std::ptrdiff_t>(ya) * Stride;
        const std::uint32_t* r1 = Texels + static_cast<std::ptrdiff_t>(yb) * Stride;
        const Pixel top = wx ? Lerp(r0[xa], r0[xb], wx) : r0[xa];
        const Pixel bottom = wx ? Lerp(r1[xa], r1[xb], wx) : r1[xa];
        const Pixel p = wy ? Lerp(top, bottom, wy) : top;
        return Tinted ? Modulate(p, Tint) : p;
    }

    void Start(int x, int y, std::int32_t& u, std::int32_t& v, std::int32_t& du, std::int32_t& dv) const {
        // Sampled at the pixel centre; the half texel on the source side is already taken off in
        // U0 and V0.
        const double px = x + 0.5, py = y + 0.5;
        u = ToFixed(U0 + Ux * px + Uy * py);
        v = ToFixed(V0 + Vx * px + Vy * py);
        du = ToFixed(Ux);
        dv = ToFixed(Vx);
    }

    // Steps along the row in fixed point, starting afresh from the doubles for each run. Flooring
    // the step loses under 1/65536 texel per pixel, so 1000 pixels drift by less than about 0.016
    // texel.
    void Run(std::uint32_t* row, int x0, int x1, int y, std::uint32_t coverage) const {
        std::int32_t u, v, du, dv;
        Start(x0, y, u, v, du, dv);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const Pixel p = Sample(u, v);
            BlendInto(row[x], coverage == 255 ? p : Scale(p, coverage));
        }
    }

    void Solid(std::uint32_t* row, int x0, int x1, int y) const { Run(row, x0, x1, y, 255); }
    void Uniform(std::uint32_t* row, int x0, int x1, int y, float distance) const {
        // Zero coverage would leave the row unchanged, so the sampling is skipped.
        if (const std::uint32_t coverage = Coverage8(distance)) Run(row, x0, x1, y, coverage);
    }
    void Edge(std::uint32_t* row, int x, int y, float distance) const {
        if (const std::uint32_t coverage = Coverage8(distance)) Run(row, x, x + 1, y, coverage);
    }
};

// Turns the rectangle's centre about Origin, while the frame's Cos and Sin turn the shape about
// that centre. With y pointing down, a centre 10 pixels right of Origin turned by 90 degrees ends
// up 10 pixels above it.
LocalFrame PlacedFrame(const Placement& placement, RectF dest) {
    const float radians = placement.Rotation * std::numbers::pi_v<float> / 180.0f;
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
    // The position must move before the sign changes: X = 10, W = -4 becomes X = 6, W = 4.
    if (r.W < 0) r.X += r.W, r.W = -r.W;
    if (r.H < 0) r.Y += r.H, r.H = -r.H;
    return r;
}

// Symmetric shapes turned by quarter turns stay axis-aligned (with width and
// height traded on odd turns), and a circle looks the same at any angle.
Region ShapeRegion(ShapeKind kind, const Placement& placement, float cornerRadius, bool flipY) {
    const RectF dest = Normalised(placement.Dest);
    float hw = dest.W * 0.5f, hh = dest.H * 0.5f;
    LocalFrame frame = PlacedFrame(placement, dest);
    // Returns before the quarter-turn shortcut, because a turned triangle is not the same as one
    // with its sides traded; the rotation stays in the frame. Up is negative y, so the usual apex
    // is at -hh.
    if (kind == ShapeKind::Triangle) {
        const float apex = flipY ? hh : -hh;
        return Region::Polygon(frame, {{0.0f, apex}, {hw, -apex}, {-hw, -apex}});
    }
    const int quarter = QuarterTurns(placement.Rotation);
    // Only equal half sizes count as a circle; otherwise the shape is an ellipse, whose angle
    // matters.
    const bool circle = kind == ShapeKind::Circle && hw == hh;
    const bool axisAligned = circle || quarter >= 0;
    if (axisAligned) {
        // A 40 x 20 box turned by 90 degrees becomes an upright 20 x 40 one. The centre keeps its
        // turn about Origin from PlacedFrame.
        if (quarter % 2 == 1 && !circle) std::swap(hw, hh);
        // Set exactly, since the float cosine of 90 degrees is a tiny non-zero number.
        frame.Cos = 1.0f;
        frame.Sin = 0.0f;
    }
    switch (kind) {
        case ShapeKind::Rectangle:
            return Region::Box(frame, hw, hh, 0.0f, axisAligned);
        case ShapeKind::RoundedRectangle:
            return Region::Box(frame, hw, hh, cornerRadius, axisAligned);
        case ShapeKind::Circle:
            return Region::Ellipse(frame, hw, hh, axisAligned);
        // Keeps the switch complete; triangles have already returned above.
        case ShapeKind::Triangle:
            break;
    }
    return Region::Empty();
}

// One NaN or infinity rejects the whole placement before it reaches rounding to integers.
bool Finite(const Placement& p) {
    return std::isfinite(p.Dest.X) && std::isfinite(p.Dest.Y) && std::isfinite(p.Dest.W) &&
           std::isfinite(p.Dest.H) && std::isfinite(p.Rotation) && std::isfinite(p.Origin.X) &&
           std::isfinite(p.Origin.Y);
}

// Expects turns from 0 to 3, as Copy stores it, and (x, y) as the corner of the already turned
// box.
void CopyRun(FrameBuffer& target, const RectInt& clip, const PixelSource& source, int x, int y, int turns,
             bool flipX, bool flipY, Pixel tint) {
    const int width = source.Width, height = source.Height, stride = source.Stride;
    const bool odd = turns % 2 != 0;
    const RectInt area = RectInt::Intersect(clip, {x, y, odd ? height : width, odd ? width : height});
    if (area.Empty()) return;
    // An opaque white tint leaves every channel as it is, so the multiplication can be left out.
    const bool tinted = tint != 0xFFFFFFFFu;
    // The source position of the box's pixel (i, j) is base + i * stepI + j * stepJ.
    int sx0 = 0, sy0 = 0, sxi = 0, syi = 0, sxj = 0, syj = 0;
    // For one turn of a picture 3 wide and 2 high, the box is 2 wide and 3 high. Its pixel (0, 0)
    // reads source (2, 0), (1, 0) reads (2, 1) and (0, 1) reads (1, 0), so the top right corner
    // moves to the top left.
    switch (turns) {
        case 0:
            sxi = 1, syj = 1;
            break;
        case 1:
            sx0 = width - 1, syi = 1, sxj = -1;
            break;
        case 2:
            sx0 = width - 1, sy0 = height - 1, sxi = -1, syj = -1;
            break;
        default:
            sy0 = height - 1, syi = -1, sxj = 1;
            break;
    }
    // Mirrors the source coordinate itself, which is why a flip acts before the turn. An unturned
    // row 3 wide then starts at 2 and reads 2, 1, 0.
    if (flipX) sx0 = width - 1 - sx0, sxi = -sxi, sxj = -sxj;
    if (flipY) sy0 = height - 1 - sy0, syi = -syi, syj = -syj;
    const std::ptrdiff_t stepI = sxi + static_cast<std::ptrdiff_t>(syi) * stride;
    const std::ptrdiff_t stepJ = sxj + static_cast<std::ptrdiff_t>(syj) * stride;
    const std::uint32_t* origin = source.Pixels + sx0 + static_cast<std::ptrdiff_t>(sy0) * stride;
    for (int row = area.Y; row < area.Bottom(); ++row) {
        // Skips the rows and columns cut off by the clip, so a strip continues where the previous
        // one ended.
        const std::uint32_t* src = origin + (row - y) * stepJ + (area.X - x) * stepI;
        std::uint32_t* dst = target.Row(row) + area.X;
        if (row + 3 < area.Bottom()) Prefetch(target.Row(row + 3), area.X, area.Right());
        // Source pixels follow each other in memory, as with no turn and no flip or a half turn
        // with flipX, so the row can go to the span routines whole.
        if (stepI == 1) {
            if (tinted)
                SpanBlend::BlendTinted(dst, src, area.W, tint);
            else
                SpanBlend::Blend(dst, src, area.W);
        } else {
            for (int i = 0; i < area.W; ++i, src += stepI)
                BlendInto(dst[i], tinted ? Modulate(*src, tint) : *src);
        }
    }
}

void MaskRun(FrameBuffer& target, const RectInt& clip, const std::uint8_t* coverage, int width, int height,
             int pitch, int x, int y, Pixel color) {
    const RectInt area = RectInt::Intersect(clip, {x, y, width, height});
    if (area.Empty()) return;
    for (int row = area.Y; row < area.Bottom(); ++row) {
        if (row + 3 < area.Bottom()) Prefetch(target.Row(row + 3), area.X, area.Right());
        // Pitch is the distance in bytes between mask rows and may differ from the width.
        const std::uint8_t* m = coverage + static_cast<std::ptrdiff_t>(row - y) * pitch + (area.X - x);
        SpanBlend::BlendMask(target.Row(row) + area.X, m, area.W, color);
    }
}

// Rows per strip: a strip of about 256 KiB stays in a core's cache.
int StripRows(int width) {
    // 65536 pixels of four bytes make 256 KiB. A width of 1920 gives 34 rows; the limits hold very
    // wide frames at 16 and narrow ones at 256, and a zero width does not divide by zero.
    return std::clamp(65536 / std::max(width, 1), 16, 256);
}

}  // namespace

int QuarterTurns(float degrees) {
    if (!std::isfinite(degrees)) return -1;
    const float q = degrees / 90.0f;
    const float rounded = std::round(q);
    // The tolerance is in quarter turns, about 0.0009 degrees, and absorbs rounding in computed
    // angles.
    if (std::fabs(q - rounded) > 1e-5f) return -1;
    // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees gives
    // 3, and 450 gives 1.
    return static_cast<int>(((static_cast<long long>(rounded) % 4) + 4) % 4);
}

void DrawList::Clear(Pixel color) {
    // Only notes the colour; the filling happens in Execute. Earlier commands would be painted
    // over, so they are dropped.
    commands_.clear();
    clear_ = true;
    clearColor_ = color;
}

void DrawList::Add(const RectInt& clip, int top, int bottom,
                   std::variant<ShapeCommand, ImageCommand, CopyCommand, MaskCommand> body) {
    // Rows the command can reach; nothing outside the clip is kept.
    const int y0 = std::max(clip.Y, top), y1 = std::min(clip.Bottom(), bottom);
    if (y1 <= y0 || clip.W <= 0) return;
    // Only rows are trimmed here. Columns stay as the caller gave them, so a path must limit its
    // own columns when it runs.
    commands_.push_back({{clip.X, y0, clip.W, y1 - y0}, std::move(body)});
}

void DrawList::Shape(const RectInt& clip, ShapeKind kind, const Placement& placement, float cornerRadius,
                     float outlineWidth, Pixel fill, Pixel outline, bool flipY) {
    // A negative, infinite or NaN width counts as no outline.
    const float width = std::isfinite(outlineWidth) && outlineWidth > 0.0f ? outlineWidth : 0.0f;
    // A transparent fill is still recorded when a visible outline goes with it.
    if (!Finite(placement) || ((fill >> 24) == 0u && ((outline >> 24) == 0u || width == 0.0f))) return;
    ShapeCommand shape{ShapeRegion(kind, placement, cornerRadius, flipY),
                       Region::Empty(),
                       fill,
                       outline,
                       width,
                       ShapeCommand::Layering::Plain};
    if (shape.Outer.IsEmpty()) return;
    if (width > 0.0f) {
        shape.Inner = shape.Outer.Inset(width);
        shape.Layers =
            (fill >> 24) == 255u ? ShapeCommand::Layering::Layered : ShapeCommand::Layering::Banded;
    }
    // Read before the move, because the order in which arguments are evaluated is not fixed and
    // the shape could already be emptied.
    const int top = shape.Outer.Top(), bottom = shape.Outer.Bottom();
    Add(clip, top, bottom, std::move(shape));
}

void DrawList::Triangle(const RectInt& clip, PointF a, PointF b, PointF c, Pixel color) {
    for (PointF p : {a, b, c})
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return;
    if ((color >> 24) == 0u) return;
    ShapeCommand shape{Region::Polygon(LocalFrame{}, {a, b, c}),
                       Region::Empty(),
                       color,
                       0u,
                       0.0f,
                       ShapeCommand::Layering::Plain};
    if (shape.Outer.IsEmpty()) return;
    const int top = shape.Outer.Top(), bottom = shape.Outer.Bottom();
    Add(clip, top, bottom, std::move(shape));
}

void DrawList::Image(const RectInt& clip, const PixelSource& source, RectF area, const Placement& placement,
                     Pixel tint, bool flipX, bool flipY) {
    if (!Finite(placement) || (tint >> 24) == 0u || !source.Pixels) return;
    RectF dest = placement.Dest;
    // A negative size mirrors the picture, and together with an explicit flip it cancels out. The
    // sign has to be read before Normalised removes it.
    if (dest.W < 0) flipX = !flipX;
    if (dest.H < 0) flipY = !flipY;
    dest = Normalised(dest);
    // Written as negated comparisons so that NaN fails too; Finite did not look at area.
    if (!(dest.W > 0.0f) || !(dest.H > 0.0f) || !(area.W > 0.0f) || !(area.H > 0.0f)) return;

    // Screen point -> unturned point -> position in the quad -> texel.
    const float radians = placement.Rotation * std::numbers::pi_v<float> / 180.0f;
    const double cs = std::cos(radians), sn = std::sin(radians);
    const double ox = placement.Origin.X, oy = placement.Origin.Y;
    // Undoes the turn made by PlacedFrame, so the signs of sn are reversed. The final -0.5 puts
    // whole numbers on texel centres: with 50 texels drawn 100 pixels wide from x = 0, screen x =
    // 1 gives u = 0.
    auto texel = [&](double qx, double qy, double& u, double& v) {
        const double dx = qx - ox, dy = qy - oy;
        const double px = cs * dx - sn * dy + ox, py = sn * dx + cs * dy + oy;
        double s = (px - dest.X) / dest.W, t = (py - dest.Y) / dest.H;
        if (flipX) s = 1.0 - s;
        if (flipY) t = 1.0 - t;
        u = area.X + s * area.W - 0.5;
        v = area.Y + t * area.H - 0.5;
    };
    ImageCommand image{};
    image.Source = source;
    // Texels that are only partly covered count as well: X = 2.5 with W = 3 allows texels 2 to 5.
    // MinX is the lower bound of MaxX, so the range keeps at least one texel.
    image.MinX = std::clamp(FloorInt(area.X), 0, source.Width - 1);
    image.MaxX = std::clamp(CeilInt(area.X + area.W) - 1, image.MinX, source.Width - 1);
    image.MinY = std::clamp(FloorInt(area.Y), 0, source.Height - 1);
    image.MaxY = std::clamp(CeilInt(area.Y + area.H) - 1, image.MinY, source.Height - 1);
    double u1, v1, u2, v2;
    // The mapping is affine, so three points fix it: the origin gives the constants, and one step
    // along each axis gives the slopes. In the example above U0 is -0.5 and u1 is 0, so Ux is 0.5.
    texel(0, 0, image.U0, image.V0);
    texel(1, 0, u1, v1);
    texel(0, 1, u2, v2);
    image.Ux = u1 - image.U0;
    image.Vx = v1 - image.V0;
    image.Uy = u2 - image.U0;
    image.Vy = v2 - image.V0;
    image.Tint = tint;

    LocalFrame frame = PlacedFrame(placement, dest);
    float hw = dest.W * 0.5f, hh = dest.H * 0.5f;
    const int quarter = QuarterTurns(placement.Rotation);
    // Only the outline is simplified; the texel mapping above already holds the turn, so the
    // picture still appears rotated.
    if (quarter >= 0) {
        if (quarter % 2 == 1) std::swap(hw, hh);
        frame.Cos = 1.0f;
        frame.Sin = 0.0f;
    }
    image.Quad = Region::Box(frame, hw, hh, 0.0f, quarter >= 0);
    if (image.Quad.IsEmpty()) return;
    const int top = image.Quad.Top(), bottom = image.Quad.Bottom();
    Add(clip, top, bottom, std::move(image));
}

void DrawList::Copy(const RectInt& clip, const PixelSource& source, int x, int y, int quarterTurns,
                    bool flipX, bool flipY, Pixel tint) {
    if ((tint >> 24) == 0u || !source.Pixels || source.Width <= 0 || source.Height <= 0) return;
    // Brings any count into 0 to 3, so -1 becomes 3.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int h = turns % 2 ? source.Width : source.Height;
    // Trims the columns as well, which Add does not do; a copy wholly beside the clip is dropped
    // there by its width.
    const RectInt box = RectInt::Intersect(clip, {x, y, turns % 2 ? source.Height : source.Width, h});
    Add(box, y, y + h, CopyCommand{source, x, y, turns, flipX, flipY, tint});
}

void DrawList::Mask(const RectInt& clip, std::shared_ptr<const void> owner, const std::uint8_t* coverage,
                    int width, int height, int pitch, int x, int y, Pixel color) {
    if ((color >> 24) == 0u || !coverage || width <= 0 || height <= 0) return;
    const RectInt box = RectInt::Intersect(clip, {x, y, width, height});
    // The command holds owner, so the coverage bytes outlive the caller's own reference until the
    // list is emptied.
    Add(box, y, y + height, MaskCommand{std::move(owner), coverage, width, height, pitch, x, y, color});
}

// The clip is the command's own, already cut to the current strip.
void DrawList::Run(FrameBuffer& target, const RectInt& clip, const Command& command) {
    std::visit(
        [&](const auto& body) {
            using T = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<T, ShapeCommand>) {
                switch (body.Layers) {
                    case ShapeCommand::Layering::Plain:
                        Rasterize(target, clip, body.Outer, body.Outer, ColorShader{body.Fill});
                        break;
                    case ShapeCommand::Layering::Layered:
                        // The outline colour skips whole spans inside Inner, which the next pass
                        // covers with opaque fill. The order matters: the fill's soft edge must
                        // blend over the outline.
                        Rasterize(target, clip, body.Outer, body.Outer, ColorShader{body.Outline},
                                  &body.Inner);
                        Rasterize(target, clip, body.Inner, body.Inner, ColorShader{body.Fill});
                        break;
                    case ShapeCommand::Layering::Banded:
                        // Inner supplies the spans of pure fill; the remaining pixels take their
                        // mix from the distance to Outer.
                        Rasterize(target, clip, body.Outer, body.Inner,
                                  ColorShader{body.Fill, body.Outline, body.OutlineWidth});
                        break;
                }
            } else if constexpr (std::is_same_v<T, ImageCommand>) {
                const ImageShader shader{body.Source.Pixels,
                                         body.Source.Stride,
                                         body.MinX,
                                         body.MaxX,
                                         body.MinY,
                                         body.MaxY,
                                         body.U0,
                                         body.Ux,
                                         body.Uy,
                                         body.V0,
                                         body.Vx,
                                         body.Vy,
                                         body.Tint,
                                         body.Tint != 0xFFFFFFFFu};
                Rasterize(target, clip, body.Quad, body.Quad, shader);
            } else if constexpr (std::is_same_v<T, CopyCommand>) {
                CopyRun(target, clip, body.Source, body.X, body.Y, body.Turns, body.FlipX, body.FlipY,
                        body.Tint);
            } else {
                MaskRun(target, clip, body.Coverage, body.Width, body.Height, body.Pitch, body.X, body.Y,
                        body.Color);
            }
        },
        command.Body);
}

void DrawList::Execute(FrameBuffer& target) {
    const int width = target.Width(), height = target.Height();
    const int rows = StripRows(width);
    for (int y = 0; y < height; y += rows) {
        // The last strip takes what is left: 1080 rows in strips of 34 end with one of 26.
        const RectInt strip{0, y, width, std::min(rows, height - y)};
        // Runs before the strip's commands, and fills its rows in one stretch, which relies on
        // rows following each other in memory without gaps.
        if (clear_) SpanBlend::Set(target.Row(y), static_cast<std::size_t>(width) * strip.H, clearColor_);
        // Recorded order is kept within each strip, so later commands cover earlier ones.
        for (const Command& command : commands_) {
            if (command.Clip.Bottom() <= strip.Y || command.Clip.Y >= strip.Bottom()) continue;
            const RectInt clip = RectInt::Intersect(command.Clip, strip);
            if (!clip.Empty()) Run(target, clip, command);
        }
    }
    // Releases the pixel owners and the clear request; a next frame recorded without Clear draws
    // over what the target already holds.
    Discard();
}

void DrawList::Discard() {
    commands_.clear();
    // The colour can stay, since it is read only while clear_ is set.
    clear_ = false;
}

}  // namespace Engine::Render::Raster
