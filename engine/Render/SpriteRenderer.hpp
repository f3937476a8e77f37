#pragma once
// Draws a sprite in the world, where its transform is: the sprite's pivot at
// the transform's world position, turned by its world rotation about z and
// sized by its world scale. A sprite of W x H pixels at P pixels per unit
// covers W / P x H / P world units at scale 1. Drawn by every enabled camera
// (see Camera.hpp): lower SortingOrder first, then farther from the camera
// (larger z) first, then in the order the renderers were enabled.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Math/Bounds.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    // Copies the settings; the sprite is shared.
    SpriteRenderer(const SpriteRenderer& other);
    ~SpriteRenderer() override;

    // Null draws nothing.
    const std::shared_ptr<Render::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Render::Sprite> sprite) { sprite_ = std::move(sprite); }

    // Multiplies the sprite's colours, alpha included. White by default.
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Mirrors the sprite about its pivot.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The world box the sprite covers (z: the transform's); a zero box at the
    // transform's position without a sprite.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Render::Sprite> sprite_;
    Engine::Color color_ = Engine::Color::White();
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    int registryIndex_ = -1;  // slot among the enabled renderers, -1 when not there

    friend struct SpriteRegistry;
};

namespace Detail {
// The enabled sprite renderers, in the order they were enabled. Slots of
// renderers removed since are null: removal clears the renderer's own slot and
// the list is compacted only once holes make up half of it, so enabling or
// disabling one sprite costs the same however many others there are.
const std::vector<SpriteRenderer*>& EnabledSpriteRenderers();
// For tests: the slots moved by compaction since the start, a measure of the
// work removals have cost.
std::size_t SpriteRegistrySlotsMoved();
}  // namespace Detail

}  // namespace Engine
