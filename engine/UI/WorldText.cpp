#include "engine/UI/WorldText.hpp"

#include <algorithm>
#include <cmath>

#include "engine/UI/UISystem.hpp"

namespace Engine::UI {

namespace {
struct Projection {
    std::function<Vector2(Vector3)> WorldToScreen;
    std::function<float()> PixelsPerUnit;
};

Projection& CurrentProjection() {
    static Projection projection;
    return projection;
}
}  // namespace

void WorldText::SetProjection(std::function<Vector2(Vector3)> worldToScreen,
                              std::function<float()> pixelsPerUnit) {
    CurrentProjection() = {std::move(worldToScreen), std::move(pixelsPerUnit)};
}

void WorldText::ClearProjection() {
    CurrentProjection() = {};
}

bool WorldText::HasProjection() {
    const Projection& p = CurrentProjection();
    return p.WorldToScreen && p.PixelsPerUnit;
}

WorldText::~WorldText() {
    UISystem::Main().RemoveWorldText(this);
}

void WorldText::SetFontSize(int size) {
    fontSize_ = std::max(1, size);
}

float WorldText::WorldUnitsPerPixel() const {
    const Transform* transform = GetTransform();
    const float scale = transform ? std::fabs(transform->LossyScale().Y) : 1.0f;
    return characterSize_ * scale / 100.0f;
}

float WorldText::PreferredWidth() const {
    Render::TextStyle style;
    style.FontSize = fontSize_;
    style.Style = fontStyle_;
    style.LineSpacing = lineSpacing_;
    style.Wrap = false;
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
    if (text_.empty() || !HasProjection() || !IsActiveAndEnabled()) return;
    const Projection& projection = CurrentProjection();
    const float pixels = static_cast<float>(fontSize_) * WorldUnitsPerPixel() * projection.PixelsPerUnit();
    const int fontSize = static_cast<int>(std::lround(pixels));
    if (fontSize < 1 || !std::isfinite(pixels)) return;
    const Vector2 at = projection.WorldToScreen(GetTransform()->Position());
    Render::TextStyle style;
    style.FontSize = fontSize;
    style.Style = fontStyle_;
    style.Color = Render::Color32::FromFloats(color_.R, color_.G, color_.B, color_.A);
    style.Alignment = alignment_;
    style.Wrap = false;
    style.LineSpacing = lineSpacing_;
    renderer.DrawText(text_, style, {at.X, static_cast<float>(renderer.Height()) - at.Y, 0.0f, 0.0f});
}

void WorldText::OnEnable() {
    UISystem::Main().AddWorldText(this);
}

void WorldText::OnDisable() {
    UISystem::Main().RemoveWorldText(this);
}

}  // namespace Engine::UI
