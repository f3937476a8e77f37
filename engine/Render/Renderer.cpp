#include "engine/Render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Core/Errors.hpp"
#include "engine/Render/PixelOps.hpp"
#include "engine/Render/Raster.hpp"

namespace Engine::Render {

namespace {

Raster::Placement Place(const DrawParams& params) {
    return {params.Dest, params.Rotation, params.Origin ? *params.Origin : params.Dest.Center()};
}

}  // namespace

DrawParams DrawParams::AtPivot(const Sprite& sprite, PointF position, float scaleX, float scaleY, float rotation) {
    const float w = sprite.Width() * scaleX, h = sprite.Height() * scaleY;
    // The pivot is measured from the lower-left corner; the screen's y runs down.
    const PointF pivot = sprite.Pivot();
    DrawParams params;
    params.Dest = {position.X - pivot.X * w, position.Y - (1.0f - pivot.Y) * h, w, h};
    params.Rotation = rotation;
    params.Origin = position;
    return params;
}

Renderer::Renderer(FrameBuffer& target) : target_(&target) {}

void Renderer::Retarget(FrameBuffer& target) {
    target_ = &target;
    clips_.clear();
}

void Renderer::Clear(Color32 color) { target_->Fill(color); }

void Renderer::PushClip(const RectInt& rect) {
    clips_.push_back(clips_.empty() ? rect : RectInt::Intersect(clips_.back(), rect));
}

void Renderer::PopClip() {
    if (clips_.empty()) throw InvalidOperationException("PopClip without a matching PushClip.");
    clips_.pop_back();
}

RectInt Renderer::Clip() const {
    const RectInt full{0, 0, target_->Width(), target_->Height()};
    return clips_.empty() ? full : RectInt::Intersect(clips_.back(), full);
}

void Renderer::DrawTexture(const Texture& texture, const RectF& source, const DrawParams& params) {
    Raster::DrawImage(*target_, Clip(), texture, source, Place(params), PixelOps::Premultiply(params.Tint), params.FlipX,
                      params.FlipY);
}

void Renderer::DrawTexture(const Texture& texture, const DrawParams& params) {
    DrawTexture(texture, {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, params);
}

void Renderer::DrawSprite(const Sprite& sprite, const DrawParams& params) {
    if (const auto& texture = sprite.Texture()) {
        DrawTexture(*texture, sprite.ImageRect(), params);
        return;
    }
    ShapeStyle style = sprite.Shape();
    const float scale = std::min(std::fabs(params.Dest.W) / sprite.Width(), std::fabs(params.Dest.H) / sprite.Height());
    style.CornerRadius *= scale;
    style.OutlineWidth *= scale;
    DrawShape(style, params);
}

void Renderer::DrawShape(const ShapeStyle& style, const DrawParams& params) {
    const auto fill = PixelOps::Premultiply(Multiply(style.Fill, params.Tint));
    const auto outline = PixelOps::Premultiply(Multiply(style.Outline, params.Tint));
    Raster::FillShape(*target_, Clip(), style.Kind, Place(params), style.CornerRadius, style.OutlineWidth, fill, outline,
                      params.FlipY);
}

namespace {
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
}  // namespace

void Renderer::FillRect(const RectF& rect, Color32 color) { DrawShape(Filled(ShapeKind::Rectangle, color), Covering(rect)); }

void Renderer::FillRoundedRect(const RectF& rect, float radius, Color32 color) {
    DrawShape(Filled(ShapeKind::RoundedRectangle, color, radius), Covering(rect));
}

void Renderer::FillCircle(PointF centre, float radius, Color32 color) {
    DrawShape(Filled(ShapeKind::Circle, color),
              Covering({centre.X - radius, centre.Y - radius, radius * 2, radius * 2}));
}

void Renderer::FillTriangle(PointF a, PointF b, PointF c, Color32 color) {
    Raster::FillTriangle(*target_, Clip(), a, b, c, PixelOps::Premultiply(color));
}

const TextLayout& Renderer::LayoutText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return text_.Layout(text, style, wrapWidth);
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const RectF& box, Color32 tint) {
    const Color32 color = Multiply(style.Color, tint);
    if (color.A == 0 || text.empty()) return;
    const TextLayout& layout = text_.Layout(text, style, box.W);
    const auto pixel = PixelOps::Premultiply(color);
    const RectInt clip = Clip();
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        const TextCache::LineMask* mask = text_.Line(layout.Lines[i].Text, style.Style, style.FontSize);
        if (!mask) continue;
        const PointF at = layout.LinePosition(i, box, style.Alignment);
        Raster::DrawMask(*target_, clip, mask->Coverage.data(), mask->Width, mask->Height, mask->Width,
                         static_cast<int>(at.X), static_cast<int>(at.Y), pixel);
    }
}

void Renderer::EndFrame() { text_.EndFrame(); }

}  // namespace Engine::Render
