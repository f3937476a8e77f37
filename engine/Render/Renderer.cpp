/*
 * Turns drawing calls into commands on a list that Flush executes on the target frame buffer. Each
 * command carries the clip in force when it was recorded and premultiplied colours, so later clip
 * changes do not affect it. Textures take a whole-pixel copy when the rotation is a quarter turn
 * and the size allows it, and general image sampling otherwise. Scaled pictures and text come from
 * caches that EndFrame notifies once the list is flushed.
 */
#include "engine/Render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Core/Errors.hpp"
#include "engine/Render/PixelOps.hpp"

namespace Engine::Render {

namespace {

Raster::Placement Place(const DrawParams& params) {
    return {params.Dest, params.Rotation, params.Origin ? *params.Origin : params.Dest.Center()};
}

DrawParams Covering(const RectF& rect) {
    DrawParams params;
    params.Dest = rect;
    return params;
}

ShapeStyle Filled(ShapeKind kind, Color32 color, float radius = 0.0f) {
    ShapeStyle style;
    style.Kind = kind;
    style.Fill = color;
    style.CornerRadius = radius;
    return style;
}

bool Finite(const RectF& r) {
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.W) && std::isfinite(r.H);
}

// Larger pictures are sampled directly rather than kept at their screen size.
constexpr long long MaxCopyPixels = 4096LL * 4096LL;

}  // namespace

DrawParams DrawParams::AtPivot(const Sprite& sprite, PointF position, float scaleX, float scaleY,
                               float rotation) {
    const float w = sprite.Width() * scaleX, h = sprite.Height() * scaleY;
    // The pivot is measured from the lower-left corner; the screen's y runs down.
    const PointF pivot = sprite.Pivot();
    DrawParams params;
    // With pivot (0.5, 0), a 40 by 60 sprite and position (100, 200), the box is (80, 140, 40,
    // 60): its bottom edge rests on the position.
    params.Dest = {position.X - pivot.X * w, position.Y - (1.0f - pivot.Y) * h, w, h};
    params.Rotation = rotation;
    params.Origin = position;
    return params;
}

Renderer::Renderer(FrameBuffer& target) : target_(&target) {}

void Renderer::Retarget(FrameBuffer& target) {
    target_ = &target;
    // Commands queued for the old target are dropped, not drawn, and its clips go with them.
    list_.Discard();
    clips_.clear();
}

void Renderer::Flush() {
    if (!list_.Empty()) list_.Execute(*target_);
}

void Renderer::Clear(Color32 color) {
    list_.Clear(PixelOps::Premultiply(color));
}

void Renderer::PushClip(const RectInt& rect) {
    // Every entry is already cut by those below it, so the last one alone is the effective clip
    // and popping restores the previous one.
    clips_.push_back(clips_.empty() ? rect : RectInt::Intersect(clips_.back(), rect));
}

void Renderer::PopClip() {
    if (clips_.empty()) throw InvalidOperationException("PopClip without a matching PushClip.");
    clips_.pop_back();
}

RectInt Renderer::Clip() const {
    // The target's bounds are applied here and not when pushing, so a pushed rectangle may reach
    // outside the frame.
    const RectInt full{0, 0, target_->Width(), target_->Height()};
    return clips_.empty() ? full : RectInt::Intersect(clips_.back(), full);
}

// Returns true when the picture is dealt with, including when there is nothing to draw, and false
// when the caller must sample it instead. quarterTurns must not be negative.
bool Renderer::CopyTexture(const Texture& texture, RectF source, const DrawParams& params, int quarterTurns) {
    RectF dest = params.Dest;
    bool flipX = params.FlipX, flipY = params.FlipY;
    // A negative size means mirroring: X 50 with W -30 becomes X 20 with W 30 and flipX toggled,
    // covering the same pixels.
    if (dest.W < 0) dest.X += dest.W, dest.W = -dest.W, flipX = !flipX;
    if (dest.H < 0) dest.Y += dest.H, dest.H = -dest.H, flipY = !flipY;

    // The turned box, snapped to whole pixels.
    const PointF origin = params.Origin ? *params.Origin : params.Dest.Center();
    if (!std::isfinite(origin.X) || !std::isfinite(origin.Y)) return true;
    PointF centre = dest.Center();
    // Each step turns the centre a quarter counter-clockwise on screen: an offset of (10, 0) to
    // the right of the origin becomes (0, -10), above it.
    for (int i = 0; i < quarterTurns; ++i)
        centre = {origin.X + (centre.Y - origin.Y), origin.Y - (centre.X - origin.X)};
    const bool odd = quarterTurns % 2 != 0;
    const float boxW = odd ? dest.H : dest.W, boxH = odd ? dest.W : dest.H;
    // Keeps the rounded edges within int range for the casts below, and the product of width and
    // height far from overflow.
    if (std::fabs(centre.X) > 1e7f || std::fabs(centre.Y) > 1e7f || boxW > 1e7f || boxH > 1e7f) return false;
    // The edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, which is 11 pixels wide.
    const long long left = std::llround(centre.X - boxW * 0.5f), right = std::llround(centre.X + boxW * 0.5f);
    const long long top = std::llround(centre.Y - boxH * 0.5f), bottom = std::llround(centre.Y + boxH * 0.5f);
    // These are the sizes of the picture before turning, so an odd turn swaps the screen extents
    // back.
    const long long width = odd ? bottom - top : right - left, height = odd ? right - left : bottom - top;
    if (width <= 0 || height <= 0) return true;
    if (width * height > MaxCopyPixels) return false;
    const int w = static_cast<int>(width), h = static_cast<int>(height);

    Raster::PixelSource pixels;
    const bool whole = source.X == std::floor(source.X) && source.Y == std::floor(source.Y);
    // When texels and pixels match one to one, the copy reads the texture's own premultiplied data
    // and needs no scaled image.
    if (whole && source.W == static_cast<float>(w) && source.H == static_cast<float>(h)) {
        auto texels = texture.Premultiplied();
        pixels.Stride = texture.Width();
        pixels.Pixels = texels->data() + static_cast<std::ptrdiff_t>(source.Y) * pixels.Stride +
                        static_cast<std::ptrdiff_t>(source.X);
        // Owner holds on to the texels behind the raw pointer until the recorded command has run.
        // The move comes last because the pointer is read through texels first.
        pixels.Owner = std::move(texels);
    } else {
        auto image = images_.Scaled(texture, source, w, h);
        pixels.Pixels = image->Pixels.data();
        pixels.Stride = image->Width;
        pixels.Owner = std::move(image);
    }
    pixels.Width = w;
    pixels.Height = h;
    list_.Copy(Clip(), pixels, static_cast<int>(left), static_cast<int>(top), quarterTurns, flipX, flipY,
               PixelOps::Premultiply(params.Tint));
    return true;
}

void Renderer::DrawTexture(const Texture& texture, const RectF& source, const DrawParams& params) {
    if (params.Tint.A == 0 || !Finite(params.Dest) || !Finite(source)) return;
    // The source clamped to the texture.
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    const float x0 = std::clamp(source.X, 0.0f, tw), y0 = std::clamp(source.Y, 0.0f, th);
    // The destination is not cut along with the source, so the part that remains is stretched over
    // all of it. A negative source size ends in the early return below; mirroring goes through the
    // flip flags or a negative destination size.
    const float x1 = std::clamp(source.X + source.W, 0.0f, tw),
                y1 = std::clamp(source.Y + source.H, 0.0f, th);
    if (!(x1 > x0) || !(y1 > y0)) return;
    const RectF area{x0, y0, x1 - x0, y1 - y0};
    const int quarterTurns = Raster::QuarterTurns(params.Rotation);
    // A negative count means the rotation is no quarter turn. Such pictures, and those CopyTexture
    // declines, go on to be sampled.
    if (quarterTurns >= 0 && CopyTexture(texture, area, params, quarterTurns)) return;
    auto texels = texture.Premultiplied();
    Raster::PixelSource pixels{texels, texels->data(), texture.Width(), texture.Height(), texture.Width()};
    list_.Image(Clip(), pixels, area, Place(params), PixelOps::Premultiply(params.Tint), params.FlipX,
                params.FlipY);
}

void Renderer::DrawTexture(const Texture& texture, const DrawParams& params) {
    DrawTexture(texture, {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())},
                params);
}

void Renderer::DrawSprite(const Sprite& sprite, const DrawParams& params) {
    if (const auto& texture = sprite.Texture()) {
        DrawTexture(*texture, sprite.ImageRect(), params);
        return;
    }
    ShapeStyle style = sprite.Shape();
    // Radius and outline are given at the sprite's natural size. The smaller ratio keeps them
    // uniform when the box is stretched: a 100 by 50 sprite drawn at 200 by 200 scales them by 2,
    // not 4.
    const float scale =
        std::min(std::fabs(params.Dest.W) / sprite.Width(), std::fabs(params.Dest.H) / sprite.Height());
    style.CornerRadius *= scale;
    style.OutlineWidth *= scale;
    DrawShape(style, params);
}

void Renderer::DrawShape(const ShapeStyle& style, const DrawParams& params) {
    // The tint is multiplied in while both colours still have straight alpha; premultiplying comes
    // last.
    const auto fill = PixelOps::Premultiply(Multiply(style.Fill, params.Tint));
    const auto outline = PixelOps::Premultiply(Multiply(style.Outline, params.Tint));
    list_.Shape(Clip(), style.Kind, Place(params), style.CornerRadius, style.OutlineWidth, fill, outline,
                params.FlipY);
}

void Renderer::FillRect(const RectF& rect, Color32 color) {
    DrawShape(Filled(ShapeKind::Rectangle, color), Covering(rect));
}

void Renderer::FillRoundedRect(const RectF& rect, float radius, Color32 color) {
    DrawShape(Filled(ShapeKind::RoundedRectangle, color, radius), Covering(rect));
}

void Renderer::FillCircle(PointF centre, float radius, Color32 color) {
    DrawShape(Filled(ShapeKind::Circle, color),
              Covering({centre.X - radius, centre.Y - radius, radius * 2, radius * 2}));
}

void Renderer::FillTriangle(PointF a, PointF b, PointF c, Color32 color) {
    list_.Triangle(Clip(), a, b, c, PixelOps::Premultiply(color));
}

const TextLayout& Renderer::LayoutText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return text_.Layout(text, style, wrapWidth);
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const RectF& box, Color32 tint) {
    const Color32 color = Multiply(style.Color, tint);
    if (color.A == 0 || text.empty() || !Finite(box)) return;
    // Lines wrap at the box width, and LinePosition then places each one in the same box by the
    // style's alignment.
    const TextLayout& layout = text_.Layout(text, style, box.W);
    const auto pixel = PixelOps::Premultiply(color);
    const RectInt clip = Clip();
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        auto mask = text_.Line(layout.Lines[i].Text, style.Style, style.FontSize);
        if (!mask) continue;
        const PointF at = layout.LinePosition(i, box, style.Alignment);
        // Positions this far off are skipped so that the casts to int stay in range.
        if (std::fabs(at.X) > 1e7f || std::fabs(at.Y) > 1e7f) continue;
        // Pointer and sizes are read before the call because the mask is moved in the same
        // argument list, where the order of evaluation is not fixed.
        const std::uint8_t* coverage = mask->Coverage.data();
        const int w = mask->Width, h = mask->Height;
        list_.Mask(clip, std::move(mask), coverage, w, h, w, static_cast<int>(at.X), static_cast<int>(at.Y),
                   pixel);
    }
}

void Renderer::EndFrame() {
    // Queued commands are drawn before the caches are told that the frame is over.
    Flush();
    text_.EndFrame();
    images_.EndFrame();
}

}  // namespace Engine::Render
