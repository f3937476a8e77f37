#pragma once
// The rasteriser behind Renderer: anti-aliased convex shapes and textured
// quads, drawn span by span into a FrameBuffer. Pixels well inside a shape are
// filled as whole spans; only the pixels along its edge evaluate a signed
// distance to the outline for their coverage.
#include <cstdint>

#include "engine/Render/FrameBuffer.hpp"
#include "engine/Render/RenderGeometry.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render::Raster {

using Pixel = std::uint32_t;

// Where a quad goes: its unrotated rectangle in screen pixels, turned by
// Rotation degrees counter-clockwise (as seen on screen) about Origin.
struct Placement {
    RectF Dest;
    float Rotation = 0.0f;
    PointF Origin;
};

// A shape in its rectangle. Colours are premultiplied. The radius and outline
// width are in screen pixels; FlipY turns a triangle's apex down.
void FillShape(FrameBuffer& target, const RectInt& clip, ShapeKind kind, const Placement& placement,
               float cornerRadius, float outlineWidth, Pixel fill, Pixel outline, bool flipY);

// A triangle through three screen points.
void FillTriangle(FrameBuffer& target, const RectInt& clip, PointF a, PointF b, PointF c, Pixel color);

// The source rectangle of a texture (image pixels, top row first) mapped onto
// the placed quad with bilinear filtering, times a premultiplied tint.
void DrawImage(FrameBuffer& target, const RectInt& clip, const Texture& texture, RectF source,
               const Placement& placement, Pixel tint, bool flipX, bool flipY);

// An 8-bit coverage mask (text) in one colour, its top-left corner at (x, y).
void DrawMask(FrameBuffer& target, const RectInt& clip, const std::uint8_t* mask, int width, int height, int pitch,
              int x, int y, Pixel color);

}  // namespace Engine::Render::Raster
