/*
 * Draws a sprite or a plain box over the rectangle, whole or cut to a fill amount. Setters ignore
 * unchanged values and otherwise mark the graphic dirty. Draw starts from DrawingRect, which
 * applies the aspect ratio, and then picks one of three ways to show a partial fill: a smaller
 * box, a smaller part of the texture, or a clip around a vector shape.
 */
#include "engine/UI/Image.hpp"

#include <cmath>

#include "engine/Math/Mathf.hpp"

namespace Engine::UI {

void Image::SetSprite(std::shared_ptr<Render::Sprite> sprite) {
    // Compares pointers, so editing the same sprite in place is not noticed here. A new sprite can
    // change the preferred size, so the layout is marked too.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve == preserveAspect_) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !sprite_) return;
    // Bringing both anchors to one point makes the size delta the whole size; with anchors apart
    // it would be added to the span between them.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({sprite_->Width(), sprite_->Height()});
    SetAllDirty();
}

float Image::PreferredWidth() const {
    return sprite_ ? sprite_->Width() : 0.0f;
}

float Image::PreferredHeight() const {
    return sprite_ ? sprite_->Height() : 0.0f;
}

Engine::Rect Image::DrawingRect() const {
    Engine::Rect r = GetPixelAdjustedRect();
    // Zero or negative sizes return the plain rectangle, which keeps both ratios below free of
    // division by zero.
    if (!preserveAspect_ || !sprite_ || sprite_->Width() <= 0.0f || sprite_->Height() <= 0.0f ||
        r.Width <= 0.0f || r.Height <= 0.0f)
        return r;
    const RectTransform* rect = GetRectTransform();
    const Vector2 pivot = rect ? rect->Pivot() : Vector2(0.5f, 0.5f);
    const float spriteRatio = sprite_->Width() / sprite_->Height();
    const float rectRatio = r.Width / r.Height;
    // A sprite wider in proportion keeps the full width. A 200 by 100 sprite in a 100 by 100
    // rectangle gets height 50, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float height = r.Width / spriteRatio;
        r.Y += (r.Height - height) * pivot.Y;
        r.Height = height;
    } else {
        const float width = r.Height * spriteRatio;
        r.X += (r.Width - width) * pivot.X;
        r.Width = width;
    }
    return r;
}

void Image::Draw(GraphicDrawContext& context) {
    const RectTransform* transform = GetRectTransform();
    if (!transform) return;
    const Engine::Rect full = DrawingRect();
    if (full.Width <= 0.0f || full.Height <= 0.0f) return;
    const Color tint = DrawnColor();
    // Tests the alpha after conversion to bytes, so a tint too faint to show is skipped as well.
    if (context.ToColor32(tint).A == 0) return;
    Render::Renderer& renderer = context.Renderer;

    if (type_ == Type::Simple || fillAmount_ >= 1.0f) {
        const Render::DrawParams params = context.Place(*transform, full, tint);
        if (sprite_)
            renderer.DrawSprite(*sprite_, params);
        else
            renderer.DrawShape(Render::ShapeStyle{}, params);
        return;
    }
    if (fillAmount_ <= 0.0f) return;

    // The filled part, in local space and as a share of the sprite.
    Engine::Rect part = full;
    const bool fromEnd = fillOrigin_ == FillOrigin::RightOrTop;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.Width = full.Width * fillAmount_;
        // With a width of 200 and an amount of 0.25, the part is 50 wide and starts 150 from the
        // left edge.
        if (fromEnd) part.X = full.XMax() - part.Width;
    } else {
        part.Height = full.Height * fillAmount_;
        if (fromEnd) part.Y = full.YMax() - part.Height;
    }
    const Render::DrawParams params = context.Place(*transform, part, tint);
    if (!sprite_) {
        renderer.DrawShape(Render::ShapeStyle{}, params);
        return;
    }
    if (!sprite_->IsShape()) {
        // The same share of the texture area (image rows run top down).
        Render::RectF source = sprite_->ImageRect();
        if (fillMethod_ == FillMethod::Horizontal) {
            const float w = source.W * fillAmount_;
            if (fromEnd) source.X += source.W - w;
            source.W = w;
        } else {
            const float h = source.H * fillAmount_;
            // A fill from the bottom needs the last image rows: of 64 rows at 0.25, it skips 48
            // and takes 16.
            if (!fromEnd) source.Y += source.H - h;
            source.H = h;
        }
        renderer.DrawTexture(*sprite_->Texture(), source, params);
        return;
    }
    // A shape keeps its outline: drawn whole and cut to the filled part.
    const Render::DrawParams whole = context.Place(*transform, full, tint);
    // The clip is an upright pixel box and can't follow a turned shape, so here the sprite is
    // scaled into the filled part instead.
    if (whole.Rotation != 0.0f) {
        renderer.DrawSprite(*sprite_, params);
        return;
    }
    const Render::RectF dest = params.Dest;
    // Both edges are rounded, rather than the start and the width: 10.4 to 30.7 becomes 10 to 31.
    const int x0 = static_cast<int>(std::lround(dest.X)), x1 = static_cast<int>(std::lround(dest.Right()));
    const int y0 = static_cast<int>(std::lround(dest.Y)), y1 = static_cast<int>(std::lround(dest.Bottom()));
    // Must return before PushClip, so that each push keeps its matching pop.
    if (x1 <= x0 || y1 <= y0) return;
    renderer.PushClip({x0, y0, x1 - x0, y1 - y0});
    renderer.DrawSprite(*sprite_, whole);
    renderer.PopClip();
}

}  // namespace Engine::UI
