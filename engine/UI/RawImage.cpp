/*
 * Draws the chosen part of a texture, or a plain shape without one, and offers that part's pixel
 * size as the preferred layout size. The setters mark the graphic dirty only when the value really
 * changes.
 */
#include "engine/UI/RawImage.hpp"

#include <cmath>

namespace Engine::UI {

void RawImage::SetTexture(std::shared_ptr<Render::Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(const Engine::Rect& uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !texture_) return;
    // With both anchors on one point the size delta is the whole size, with no share of the
    // parent's.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({PreferredWidth(), PreferredHeight()});
    SetAllDirty();
}

float RawImage::PreferredWidth() const {
    // The sign of the UV width is ignored: a texture 200 wide with a UV width of -0.5 prefers 100.
    return texture_ ? static_cast<float>(texture_->Width()) * std::fabs(uvRect_.Width) : 0.0f;
}

float RawImage::PreferredHeight() const {
    return texture_ ? static_cast<float>(texture_->Height()) * std::fabs(uvRect_.Height) : 0.0f;
}

void RawImage::Draw(GraphicDrawContext& context) {
    const RectTransform* transform = GetRectTransform();
    if (!transform) return;
    const Engine::Rect rect = GetPixelAdjustedRect();
    if (rect.Width <= 0.0f || rect.Height <= 0.0f) return;
    const Color tint = DrawnColor();
    if (context.ToColor32(tint).A == 0) return;
    const Render::DrawParams params = context.Place(*transform, rect, tint);
    if (!texture_) {
        context.Renderer.DrawShape(Render::ShapeStyle{}, params);
        return;
    }
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    const Engine::Rect uv = uvRect_;
    // UV counts from the bottom and the source rectangle from the top, so y is flipped: for a
    // height of 100, UV y 0 to 0.25 becomes y 75, height 25.
    const Render::RectF source{uv.XMin() * w, (1.0f - uv.YMax()) * h, (uv.XMax() - uv.XMin()) * w,
                               (uv.YMax() - uv.YMin()) * h};
    if (source.W <= 0.0f || source.H <= 0.0f) return;
    context.Renderer.DrawTexture(*texture_, source, params);
}

}  // namespace Engine::UI
