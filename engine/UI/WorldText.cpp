/*
 * Measures and draws text placed in the world. Enabling the component lists it with the UI system,
 * whose world-text pass calls Draw; the world size is then converted to a pixel font size through
 * the main camera.
 */
#include "engine/UI/WorldText.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Render/Camera.hpp"
#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

// Harmless after OnDisable has already removed it, since erasing an absent pointer does nothing.
WorldText::~WorldText() {
    UISystem::Main().RemoveWorldText(this);
}

void WorldText::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
}

float WorldText::WorldUnitsPerPixel() const {
    const Transform* transform = GetTransform();
    const float scale = transform ? std::fabs(transform->LossyScale().Y) : 1.0f;
    // With character size 1 and vertical scale 2 this is 0.02, so font size 36 spans 0.72 world
    // units. The absolute value keeps a mirrored object's size positive.
    return characterSize_ * scale / 100.0f;
}

float WorldText::PreferredWidth() const {
    Render::TextStyle style;
    style.FontSize = fontSize_;
    style.Style = fontStyle_;
    style.LineSpacing = lineSpacing_;
    style.Wrap = false;
    // Measured at the unscaled font size, so the result does not depend on the camera.
    return Render::PreferredWidth(text_, style) * WorldUnitsPerPixel();
}

float WorldText::PreferredHeight() const {
    Render::TextStyle style;
    style.FontSize = fontSize_;
    style.Style = fontStyle_;
    style.LineSpacing = lineSpacing_;
    style.Wrap = false;
    return Render::PreferredHeight(text_, style, 0.0f) * WorldUnitsPerPixel();
}

void WorldText::Draw(Render::Renderer& renderer) const {
    const Camera* camera = Camera::Main();
    if (text_.empty() || camera == nullptr || !IsActiveAndEnabled()) return;
    const float pixels = static_cast<float>(fontSize_) * WorldUnitsPerPixel() * camera->PixelsPerUnit();
    const int fontSize = static_cast<int>(std::lround(pixels));
    // Text smaller than half a pixel rounds to 0 and is not drawn.
    if (fontSize < 1 || !std::isfinite(pixels)) return;
    const Vector3 screen = camera->WorldToScreenPoint(GetTransform()->Position());
    const Vector2 at{screen.X, screen.Y};
    Render::TextStyle style;
    style.FontSize = fontSize;
    style.Style = fontStyle_;
    style.Color = Render::Color32::FromFloats(color_.R, color_.G, color_.B, color_.A);
    style.Alignment = alignment_;
    style.Wrap = false;
    style.LineSpacing = lineSpacing_;
    // A rectangle of zero size makes the alignment work around a single point; y is flipped for
    // the renderer.
    renderer.DrawText(text_, style, {at.X, static_cast<float>(renderer.Height()) - at.Y, 0.0f, 0.0f});
}

void WorldText::OnEnable() {
    UISystem::Main().AddWorldText(this);
}

void WorldText::OnDisable() {
    UISystem::Main().RemoveWorldText(this);
}

}  // namespace Engine::UI
