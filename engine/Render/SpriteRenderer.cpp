/*
 * Tracks enabled sprite renderers in one process-wide slot list and computes their world boxes.
 * Enabling appends a renderer, while disabling or destroying it clears its slot. The list holds
 * raw, non-owning pointers, and each listed renderer stores its own slot index, so removal needs
 * no search; compaction must keep those indices in step.
 */
#include "engine/Render/SpriteRenderer.hpp"

#include <cmath>

#include "engine/Render/WorldRenderer.hpp"

namespace Engine {

struct SpriteRegistry {
    std::vector<SpriteRenderer*> Slots;
    std::size_t Holes = 0;
    std::size_t SlotsMoved = 0;

    static SpriteRegistry& Get() {
        static SpriteRegistry registry;
        return registry;
    }

    void Add(SpriteRenderer* renderer) {
        // Removing first prevents a second slot for a renderer already listed and moves it to the
        // end. It may compact the list, so the size is read afterwards.
        Remove(renderer);
        renderer->registryIndex_ = static_cast<int>(Slots.size());
        Slots.push_back(renderer);
    }

    void Remove(SpriteRenderer* renderer) {
        if (renderer->registryIndex_ < 0) return;
        Slots[static_cast<std::size_t>(renderer->registryIndex_)] = nullptr;
        renderer->registryIndex_ = -1;
        // With four slots, the first removal leaves a hole (2 < 4) and the second compacts (4 >=
        // 4), moving two survivors.
        if (++Holes * 2 >= Slots.size()) Compact();
    }

    // Keeps the survivors in their order.
    void Compact() {
        std::size_t write = 0;
        for (SpriteRenderer* renderer : Slots) {
            if (!renderer) continue;
            renderer->registryIndex_ = static_cast<int>(write);
            // The write position never passes the one being read, so compacting in place loses no
            // pointer.
            Slots[write++] = renderer;
        }
        SlotsMoved += write;
        Slots.resize(write);
        Holes = 0;
    }
};

namespace Detail {
const std::vector<SpriteRenderer*>& EnabledSpriteRenderers() {
    return SpriteRegistry::Get().Slots;
}

std::size_t SpriteRegistrySlotsMoved() {
    return SpriteRegistry::Get().SlotsMoved;
}
}  // namespace Detail

// The slot index is deliberately left at -1: a copied index would let the copy's removal clear the
// original's slot.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      sprite_(other.sprite_),
      color_(other.color_),
      sortingOrder_(other.sortingOrder_),
      flipX_(other.flipX_),
      flipY_(other.flipY_) {}

SpriteRenderer::~SpriteRenderer() {
    SpriteRegistry::Get().Remove(this);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Transform* t = GetTransform();
    if (!sprite_) return Bounds(t->Position(), Vector3::Zero());
    const float ppu = sprite_->PixelsPerUnit();
    const float w = sprite_->Width() / ppu, h = sprite_->Height() / ppu;
    // The corners in the sprite's own units, pivot at the origin.
    const Render::PointF pivot = sprite_->Pivot();
    // A flip mirrors about the pivot, so the pivot's fraction is mirrored instead. At width 2 and
    // pivot 0.25 the box spans -0.5 to 1.5; flipped, px is 0.75 and it spans -1.5 to 0.5.
    const float px = flipX_ ? 1.0f - pivot.X : pivot.X, py = flipY_ ? 1.0f - pivot.Y : pivot.Y;
    const float x0 = -px * w, y0 = -py * h;
    // All four corners are transformed because under rotation any of them can be the extreme one.
    Bounds box(t->TransformPoint({x0, y0, 0.0f}), Vector3::Zero());
    box.Encapsulate(t->TransformPoint({x0 + w, y0, 0.0f}));
    box.Encapsulate(t->TransformPoint({x0, y0 + h, 0.0f}));
    box.Encapsulate(t->TransformPoint({x0 + w, y0 + h, 0.0f}));
    return box;
}

void SpriteRenderer::OnEnable() {
    Render::WorldRenderer::EnsureRegistered();
    SpriteRegistry::Get().Add(this);
}

void SpriteRenderer::OnDisable() {
    SpriteRegistry::Get().Remove(this);
}

}  // namespace Engine
