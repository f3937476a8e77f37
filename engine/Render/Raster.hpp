#pragma once
// The rasteriser behind Renderer. Draw calls are recorded into a DrawList;
// Execute then renders the frame in horizontal strips, running every command
// that reaches a strip before moving on, so the pixels being drawn stay in
// the processor's cache. Shapes are anti-aliased from their exact outline:
// pixels well inside are filled as whole spans, and only those along the edge
// compute their coverage from a signed distance.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/Render/FrameBuffer.hpp"
#include "engine/Render/RasterRegion.hpp"
#include "engine/Render/RenderGeometry.hpp"
#include "engine/Render/Shape.hpp"

namespace Engine::Render::Raster {

using Pixel = std::uint32_t;  // premultiplied 0xAARRGGBB

// Where a quad goes: its unrotated rectangle in screen pixels, turned by
// Rotation degrees counter-clockwise (as seen on screen) about Origin.
struct Placement {
    RectF Dest;
    float Rotation = 0.0f;
    PointF Origin;
};

// A turn by whole quarter turns counter-clockwise: 0 to 3; -1 for any other
// angle.
int QuarterTurns(float degrees);

// Premultiplied pixels that a command reads; kept alive until it has run.
struct PixelSource {
    std::shared_ptr<const void> Owner;
    const std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;
};

class DrawList {
public:
    // Fills the whole frame; whatever was recorded before is dropped.
    void Clear(Pixel color);
    // A shape in its rectangle; radius and outline width in pixels; FlipY
    // turns a triangle's apex down.
    void Shape(const RectInt& clip, ShapeKind kind, const Placement& placement, float cornerRadius,
               float outlineWidth, Pixel fill, Pixel outline, bool flipY);
    void Triangle(const RectInt& clip, PointF a, PointF b, PointF c, Pixel color);
    // The source rectangle (texel units) of a picture mapped onto the placed
    // quad with bilinear filtering and anti-aliased edges.
    void Image(const RectInt& clip, const PixelSource& source, RectF area, const Placement& placement,
               Pixel tint, bool flipX, bool flipY);
    // Pixels copied one to one, turned by quarter turns (flips apply before
    // the turn), the turned box's top-left corner at (x, y).
    void Copy(const RectInt& clip, const PixelSource& source, int x, int y, int quarterTurns, bool flipX,
              bool flipY, Pixel tint);
    // An 8-bit coverage mask in one colour, its top-left corner at (x, y).
    void Mask(const RectInt& clip, std::shared_ptr<const void> owner, const std::uint8_t* coverage, int width,
              int height, int pitch, int x, int y, Pixel color);

    bool Empty() const { return commands_.empty() && !clear_; }
    std::size_t Count() const { return commands_.size(); }
    // Renders everything recorded into the target, then empties the list.
    void Execute(FrameBuffer& target);
    void Discard();

private:
    struct ShapeCommand {
        Region Outer;
        Region Inner;  // the fill inside an outline
        Pixel Fill, Outline;
        float OutlineWidth;
        // Plain: one fill. Layered: the shape in the outline colour (skipping
        // what the fill will cover), then the inset shape in the opaque fill.
        // Banded: fill and outline mixed per pixel, for a translucent fill
        // that must not show the outline through it.
        enum class Layering { Plain, Layered, Banded } Layers;
    };
    struct ImageCommand {
        Region Quad;
        PixelSource Source;
        // Texel coordinates (minus half a texel) of a screen point:
        // u = U0 + Ux x + Uy y.
        double U0, Ux, Uy, V0, Vx, Vy;
        int MinX, MaxX, MinY, MaxY;
        Pixel Tint;
    };
    struct CopyCommand {
        PixelSource Source;
        int X, Y, Turns;
        bool FlipX, FlipY;
        Pixel Tint;
    };
    struct MaskCommand {
        std::shared_ptr<const void> Owner;
        const std::uint8_t* Coverage;
        int Width, Height, Pitch, X, Y;
        Pixel Color;
    };
    struct Command {
        RectInt Clip;  // rows and columns it may touch
        std::variant<ShapeCommand, ImageCommand, CopyCommand, MaskCommand> Body;
    };

    void Add(const RectInt& clip, int top, int bottom,
             std::variant<ShapeCommand, ImageCommand, CopyCommand, MaskCommand> body);
    static void Run(FrameBuffer& target, const RectInt& clip, const Command& command);

    std::vector<Command> commands_;
    bool clear_ = false;
    Pixel clearColor_ = 0;
};

}  // namespace Engine::Render::Raster
