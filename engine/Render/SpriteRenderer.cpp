#include "engine/Render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Render/WorldRenderer.hpp"

namespace Engine {
namespace {

std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

}  // namespace

namespace Detail {
const std::vector<SpriteRenderer*>& EnabledSpriteRenderers() {
    return Registry();
}
}  // namespace Detail

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      sprite_(other.sprite_),
      color_(other.color_),
      sortingOrder_(other.sortingOrder_),
      flipX_(other.flipX_),
      flipY_(other.flipY_) {}

SpriteRenderer::~SpriteRenderer() {
    std::erase(Registry(), this);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Transform* t = GetTransform();
    if (!sprite_) return Bounds(t->Position(), Vector3::Zero());
    const float ppu = sprite_->PixelsPerUnit();
    const float w = sprite_->Width() / ppu, h = sprite_->Height() / ppu;
    // The corners in the sprite's own units, pivot at the origin.
    const Render::PointF pivot = sprite_->Pivot();
    const float px = flipX_ ? 1.0f - pivot.X : pivot.X, py = flipY_ ? 1.0f - pivot.Y : pivot.Y;
    const float x0 = -px * w, y0 = -py * h;
    Bounds box(t->TransformPoint({x0, y0, 0.0f}), Vector3::Zero());
    box.Encapsulate(t->TransformPoint({x0 + w, y0, 0.0f}));
    box.Encapsulate(t->TransformPoint({x0, y0 + h, 0.0f}));
    box.Encapsulate(t->TransformPoint({x0 + w, y0 + h, 0.0f}));
    return box;
}

void SpriteRenderer::OnEnable() {
    Render::WorldRenderer::EnsureRegistered();
    auto& renderers = Registry();
    std::erase(renderers, this);
    renderers.push_back(this);
}

void SpriteRenderer::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace Engine
