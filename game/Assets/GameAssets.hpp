#pragma once
// The game's keyed assets, entered into the asset catalog once at start-up
// (after the engine's, the kit's and the template's): the shape sprites, the
// pooled templates ("Level", "Block", "GunBottom", "GunRight", "Hint",
// "BulletYellow", "BulletRed"), the level files (LevelDataState by the level
// table's PrefabName) and the game's sounds "Gun", "Win" and "Bgm_Home".
namespace Velmora::Tappel {

void RegisterGameAssets();

}  // namespace Velmora::Tappel
