#pragma once
// The puzzle's pictures: clean vector shapes registered as sprite assets, so
// a later picture can take a key's place without touching the templates.
#include <memory>
#include <string_view>

#include "engine/Render/Sprite.hpp"

namespace Velmora::Tappel::GameSprites {

// Keys of the sprite assets.
inline constexpr const char* CellSlot = "CellSlot";
inline constexpr const char* CellShadow = "CellShadow";
inline constexpr const char* CellWhite = "CellWhite";
inline constexpr const char* CellYellow = "CellYellow";
inline constexpr const char* CellRed = "CellRed";
inline constexpr const char* GunPlate = "GunPlate";
inline constexpr const char* GunBarrel = "GunBarrel";
inline constexpr const char* GunHighlight = "GunHighlight";
inline constexpr const char* GunYellowTurret = "GunYellowTurret";
inline constexpr const char* GunYellowMuzzle = "GunYellowMuzzle";
inline constexpr const char* GunRedTurret = "GunRedTurret";
inline constexpr const char* GunRedMuzzle = "GunRedMuzzle";
inline constexpr const char* BulletYellowGlow = "BulletYellowGlow";
inline constexpr const char* BulletYellowCore = "BulletYellowCore";
inline constexpr const char* BulletRedGlow = "BulletRedGlow";
inline constexpr const char* BulletRedCore = "BulletRedCore";
inline constexpr const char* HintHalo = "HintHalo";
inline constexpr const char* HintRing = "HintRing";
inline constexpr const char* HandFinger = "HandFinger";
inline constexpr const char* HandPalm = "HandPalm";
inline constexpr const char* HandThumb = "HandThumb";
inline constexpr const char* HandKnuckle = "HandKnuckle";
inline constexpr const char* HandCuff = "HandCuff";

// Adds every sprite above to the asset catalog.
void Register();

// The sprite of a key, loaded at once (for the template builders, which run
// while their own template loads). Throws the asset system's error for a key
// that does not load.
std::shared_ptr<Engine::Render::Sprite> Load(std::string_view key);

}  // namespace Velmora::Tappel::GameSprites
