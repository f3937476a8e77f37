/*
 * Describes the puzzle's pictures as rounded rectangles and circles in world units, registers them
 * as sprite assets, and loads them back by key. AddRounded and AddCircle both end in Add, the one
 * place where sizes become pixels. Load finds a key only once it is registered, so Register has to
 * run before a template asks for its pictures.
 */
#include "game/Assets/GameSprites.hpp"

#include <string>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/SpriteAssets.hpp"
#include "game/Assets/GameLook.hpp"

namespace Velmora::Tappel::GameSprites {

namespace {

using Engine::Render::Color32;
using Engine::Render::ShapeKind;
using Engine::Render::ShapeStyle;
namespace Look = GameLook;

// Sizes are given in world units and drawn at Look::PixelsPerUnit.
void Add(const char* key, ShapeKind kind, Color32 fill, float width, float height, float cornerRadius = 0.0f,
         float outlineWidth = 0.0f, Color32 outline = Color32::Black()) {
    const float ppu = Look::PixelsPerUnit;
    // Corner radius and outline width are scaled by the same factor as the size, so a shape keeps
    // its proportions when PixelsPerUnit changes. At 100 pixels per unit, for example, an outline
    // of 0.04 would be 4 pixels wide.
    ShapeStyle style{kind, fill, cornerRadius * ppu, outlineWidth * ppu, outline};
    Engine::Assets::SpriteAssets::AddShape(key, style, width * ppu, height * ppu);
}

void AddRounded(const char* key, Color32 fill, float width, float height, float radius,
                float outlineWidth = 0.0f, Color32 outline = Color32::Black()) {
    Add(key, ShapeKind::RoundedRectangle, fill, width, height, radius, outlineWidth, outline);
}

void AddCircle(const char* key, Color32 fill, float diameter, float outlineWidth = 0.0f,
               Color32 outline = Color32::Black()) {
    Add(key, ShapeKind::Circle, fill, diameter, diameter, 0.0f, outlineWidth, outline);
}

}  // namespace

void Register() {
    const float cell = Look::CellSize;
    const float radius = Look::CellCornerRadius;
    AddRounded(CellSlot, Look::CellSlot, Look::SlotSize, Look::SlotSize, Look::SlotCornerRadius);
    // The shadow and the three coloured cells share one size and corner radius, so swapping their
    // sprites leaves the silhouette unchanged.
    AddRounded(CellShadow, Look::CellShadow, cell, cell, radius);
    AddRounded(CellWhite, Look::CellWhite, cell, cell, radius, 0.04f, Color32{219, 213, 202, 255});
    AddRounded(CellYellow, Look::CellYellow, cell, cell, radius, 0.04f, Color32{230, 152, 24, 255});
    AddRounded(CellRed, Look::CellRed, cell, cell, radius, 0.04f, Color32{196, 42, 62, 255});

    // The names cross here: the plate is filled with Look::GunMount, and Look::GunPlate is the
    // outline colour, for the barrel too.
    AddRounded(GunPlate, Look::GunMount, 0.84f, 0.3f, 0.12f, 0.04f, Look::GunPlate);
    AddRounded(GunBarrel, Look::GunMetal, 0.3f, 0.52f, 0.06f, 0.04f, Look::GunPlate);
    AddCircle(GunHighlight, Color32{255, 255, 255, 120}, 0.15f);
    AddCircle(GunYellowTurret, Look::GunYellowBody, 0.62f, 0.05f, Look::GunYellowDark);
    AddRounded(GunYellowMuzzle, Look::GunYellowBody, 0.4f, 0.14f, 0.06f, 0.04f, Look::GunYellowDark);
    AddCircle(GunRedTurret, Look::GunRedBody, 0.62f, 0.05f, Look::GunRedDark);
    AddRounded(GunRedMuzzle, Look::GunRedBody, 0.4f, 0.14f, 0.06f, 0.04f, Look::GunRedDark);

    // The yellow bullet flies up and is tall; the red one flies left and has the same sizes
    // swapped. Each radius is half the short side, which rounds the ends fully, and a centred core
    // leaves 0.1 of glow on every side.
    AddRounded(BulletYellowGlow, Look::BulletYellowGlow, 0.36f, 0.66f, 0.18f);
    AddRounded(BulletYellowCore, Look::BulletYellowCore, 0.16f, 0.46f, 0.08f);
    AddRounded(BulletRedGlow, Look::BulletRedGlow, 0.66f, 0.36f, 0.18f);
    AddRounded(BulletRedCore, Look::BulletRedCore, 0.46f, 0.16f, 0.08f);

    AddCircle(HintHalo, Look::HintHalo, 1.24f);
    // With a clear fill only the 0.07 outline is drawn, so whatever lies under the ring stays
    // visible.
    AddCircle(HintRing, Color32::Clear(), 1.12f, 0.07f, Look::HintRing);
    AddRounded(HandFinger, Look::HandFill, 0.28f, 0.6f, 0.14f, 0.045f, Look::HandOutline);
    AddRounded(HandKnuckle, Look::HandFill, 0.24f, 0.34f, 0.12f, 0.045f, Look::HandOutline);
    AddRounded(HandPalm, Look::HandFill, 0.68f, 0.58f, 0.22f, 0.045f, Look::HandOutline);
    AddRounded(HandThumb, Look::HandFill, 0.22f, 0.44f, 0.11f, 0.045f, Look::HandOutline);
    AddRounded(HandCuff, Look::HandCuff, 0.62f, 0.28f, 0.07f, 0.045f, Look::HandOutline);
}

std::shared_ptr<Engine::Render::Sprite> Load(std::string_view key) {
    auto handle = Engine::Assets::AssetSystem::LoadAssetAsync<Engine::Render::Sprite>(key);
    handle.WaitForCompletion();
    if (handle.Status() != Engine::Assets::AsyncOperationStatus::Succeeded) {
        // The error is read while the handle is still held, and the handle is released before
        // either throw, so a failed load does not keep it.
        const std::exception_ptr error = handle.Error();
        Engine::Assets::AssetSystem::Release(handle);
        if (error) std::rethrow_exception(error);
        throw Engine::InvalidOperationException("The sprite '" + std::string(key) + "' did not load.");
    }
    // This is a shared pointer of its own, so the sprite outlives the release of the handle for as
    // long as the caller keeps it.
    auto sprite = handle.Result();
    // The renderers keep the sprite itself; the catalog need not hold it.
    Engine::Assets::AssetSystem::Release(handle);
    return sprite;
}

}  // namespace Velmora::Tappel::GameSprites
