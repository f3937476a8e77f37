/*
 * Draws the scene through one pass registered with the main render system. The pass takes the
 * cameras in depth order, fills the frame for those that clear to a solid colour, and hands each
 * to DrawWorld, which sorts and draws the sprites and then the effect particles. Positions go from
 * world to screen pixels through the camera, then flip to the frame's downward y axis. The pass
 * object is a function static, so only its first use registers it by construction.
 */
#include "engine/Render/WorldRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Animation/EffectBurst.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/Renderer.hpp"
#include "engine/Render/SpriteRenderer.hpp"

namespace Engine::Render {
namespace {

Color32 ToColor32(const Engine::Color& c) {
    return Color32::FromFloats(c.R, c.G, c.B, c.A);
}

// Screen pixels (y up) to frame pixels (y down).
PointF ToFrame(Vector3 screen, float frameHeight) {
    // In a frame 960 pixels high, screen y 900 becomes frame y 60.
    return {screen.X, frameHeight - screen.Y};
}

void DrawSprite(const Camera& camera, const SpriteRenderer& sr, Renderer& renderer) {
    const Sprite* sprite = sr.Sprite().get();
    const Transform* t = sr.GetTransform();
    const Vector3 scale = t->LossyScale();
    // With 100 camera pixels per unit and 50 sprite pixels per unit the factor is 2, so a sprite
    // 64 pixels wide at scale -1.5 spans 64 * 1.5 * 2 = 192 frame pixels.
    const float toPixels = camera.PixelsPerUnit() / sprite->PixelsPerUnit();
    const float w = sprite->Width() * std::fabs(scale.X) * toPixels;
    const float h = sprite->Height() * std::fabs(scale.Y) * toPixels;
    // The negated test drops NaN sizes as well as zero ones.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    // A negative scale mirrors like a flip: both turn the sprite over its pivot.
    const bool flipX = sr.FlipX() != (scale.X < 0.0f);
    const bool flipY = sr.FlipY() != (scale.Y < 0.0f);
    const PointF pivot = sprite->Pivot();
    // Mirroring moves the pivot to the other side of the image: 0.25 becomes 0.75.
    const float px = flipX ? 1.0f - pivot.X : pivot.X;
    const float py = flipY ? 1.0f - pivot.Y : pivot.Y;
    const PointF at =
        ToFrame(camera.WorldToScreenPoint(t->Position()), static_cast<float>(camera.PixelHeight()));
    // The sprite's x axis as the camera sees it gives the turn on screen.
    const Vector3 right =
        Quaternion::Inverse(camera.GetTransform()->Rotation()) * (t->Rotation() * Vector3::Right());
    DrawParams params;
    // The pivot's y counts up from the sprite's bottom while Dest starts at its top, hence 1 - py:
    // with py 0, h 100 and the pivot at y 300, the rectangle runs from 200 to 300.
    params.Dest = {at.X - px * w, at.Y - (1.0f - py) * h, w, h};
    params.Origin = at;
    params.Rotation = std::atan2(right.Y, right.X) * 180.0f / std::numbers::pi_v<float>;
    params.Tint = ToColor32(sr.Color());
    params.FlipX = flipX;
    params.FlipY = flipY;
    renderer.DrawSprite(*sprite, params);
}

class WorldPass {
public:
    static WorldPass& Get() {
        static WorldPass pass;
        return pass;
    }

    void Add() {
        // The previous pass is removed first, so adding again does not leave two passes drawing
        // the world.
        RenderSystem::Main().RemovePass(id_);
        id_ = RenderSystem::Main().AddPass(WorldRenderer::PassOrder, "World", [](Renderer& r) { Draw(r); });
    }

private:
    WorldPass() { Add(); }

    static void Draw(Renderer& renderer) {
        std::vector<Camera*> cameras = Camera::AllCameras();
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        for (const Camera* camera : cameras) {
            // The fill covers the whole frame, so an opaque background hides what cameras of lower
            // depth drew.
            if (camera->ClearFlags() == CameraClearFlags::SolidColor)
                renderer.FillRect(
                    {0.0f, 0.0f, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())},
                    ToColor32(camera->BackgroundColor()));
            WorldRenderer::DrawWorld(*camera, renderer);
        }
    }

    RenderSystem::PassId id_ = 0;
};

}  // namespace

void WorldRenderer::EnsureRegistered() {
    (void)WorldPass::Get();
}

void WorldRenderer::DrawWorld(const Camera& camera, Renderer& renderer) {
    struct Item {
        const SpriteRenderer* Renderer;
        float Z;
    };
    std::vector<Item> items;
    for (const SpriteRenderer* sr : Detail::EnabledSpriteRenderers())
        if (sr && sr->Sprite()) items.push_back({sr, sr->GetTransform()->Position().Z});
    // Sorting order decides first, then larger Z is drawn earlier: (order 0, Z 5), (order 0, Z 2),
    // (order 1, Z 9). Full ties keep their list order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.Renderer->SortingOrder() != b.Renderer->SortingOrder())
            return a.Renderer->SortingOrder() < b.Renderer->SortingOrder();
        return a.Z > b.Z;
    });
    for (const Item& item : items) DrawSprite(camera, *item.Renderer, renderer);

    const float height = static_cast<float>(camera.PixelHeight());
    const float ppu = camera.PixelsPerUnit();
    for (const EffectBurst* burst : Object::FindObjectsOfType<EffectBurst>()) {
        if (!burst->IsActiveAndEnabled()) continue;
        for (const EffectParticle& particle : burst->Particles()) {
            const float radius = particle.Size * ppu * 0.5f;
            if (!(radius > 0.0f)) continue;
            renderer.FillCircle(ToFrame(camera.WorldToScreenPoint(particle.Position), height), radius,
                                ToColor32(particle.Color));
        }
    }
}

// The static pass object is not constructed a second time, so EnsureRegistered could not bring a
// dropped pass back; Add is called directly.
void WorldRenderer::ResetForTests() {
    WorldPass::Get().Add();
}

}  // namespace Engine::Render
