#pragma once
// The drawing interface both back ends share: it draws into a FrameBuffer
// with our own anti-aliasing rasteriser, so a window and a headless run give
// the same pixels. Screen pixels: origin top-left, y down. Rotations are in
// degrees counter-clockwise as seen on screen. Everything blends source-over,
// in call order. Calls are recorded and drawn together by Flush (the render
// system flushes every frame; Target() flushes before handing out pixels).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Render/Color32.hpp"
#include "engine/Render/FrameBuffer.hpp"
#include "engine/Render/ImageCache.hpp"
#include "engine/Render/Raster.hpp"
#include "engine/Render/RenderGeometry.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/TextCache.hpp"
#include "engine/Render/TextLayout.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

// How one sprite, texture or shape is placed.
struct DrawParams {
    // The unrotated rectangle on screen.
    RectF Dest;
    float Rotation = 0.0f;
    // Centre of the rotation; the centre of Dest when unset.
    std::optional<PointF> Origin;
    // Multiplies every colour, alpha included.
    Color32 Tint = Color32::White();
    bool FlipX = false;
    bool FlipY = false;

    // The sprite drawn at its native size times scale, its pivot at position
    // (screen pixels) and turned about it.
    static DrawParams AtPivot(const Sprite& sprite, PointF position, float scaleX = 1.0f, float scaleY = 1.0f,
                              float rotation = 0.0f);
};

class Renderer {
public:
    explicit Renderer(FrameBuffer& target);

    // The frame with everything recorded so far drawn.
    FrameBuffer& Target() {
        Flush();
        return *target_;
    }
    int Width() const { return target_->Width(); }
    int Height() const { return target_->Height(); }

    // Fills the whole frame, whatever the clip.
    void Clear(Color32 color);

    // Drawing is limited to the intersection of the pushed rectangles.
    void PushClip(const RectInt& rect);
    void PopClip();
    RectInt Clip() const;
    // Drops every pushed clip.
    void ResetClip() { clips_.clear(); }

    // A rectangle of the texture in image pixels (top row first). Unturned or
    // turned by quarter turns, a texture is drawn on whole pixels from a copy
    // filtered to its size on screen (kept while it keeps that size); at other
    // angles it is sampled bilinearly with anti-aliased edges.
    void DrawTexture(const Texture& texture, const RectF& source, const DrawParams& params);
    void DrawTexture(const Texture& texture, const DrawParams& params);
    // A texture sprite or a shape sprite. A shape's corner radius and outline
    // scale with the ratio of Dest to the sprite's native size.
    void DrawSprite(const Sprite& sprite, const DrawParams& params);
    // A shape filling Dest; radius and outline width in screen pixels.
    void DrawShape(const ShapeStyle& style, const DrawParams& params);

    void FillRect(const RectF& rect, Color32 color);
    void FillRoundedRect(const RectF& rect, float radius, Color32 color);
    void FillCircle(PointF centre, float radius, Color32 color);
    void FillTriangle(PointF a, PointF b, PointF c, Color32 color);

    // Text laid out in the box by the style (wrapping at the box width when
    // the style wraps) and drawn in the style's colour times the tint. Text
    // may overflow the box; push a clip to cut it.
    void DrawText(std::string_view text, const TextStyle& style, const RectF& box,
                  Color32 tint = Color32::White());
    // The cached layout DrawText uses; valid until the cache drops it (a frame
    // boundary at the earliest).
    const TextLayout& LayoutText(std::string_view text, const TextStyle& style, float wrapWidth);

    // Draws what was recorded.
    void Flush();
    // Recorded calls not drawn yet.
    std::size_t Pending() const { return list_.Count(); }
    // Flushes and ages the caches; the render system calls it after every
    // frame.
    void EndFrame();
    TextCache& Text() { return text_; }
    ImageCache& Images() { return images_; }

    // The frame buffer was replaced or resized; pending calls are dropped.
    void Retarget(FrameBuffer& target);

private:
    bool CopyTexture(const Texture& texture, RectF source, const DrawParams& params, int quarterTurns);

    FrameBuffer* target_;
    Raster::DrawList list_;
    std::vector<RectInt> clips_;
    TextCache text_;
    ImageCache images_;
};

}  // namespace Engine::Render
