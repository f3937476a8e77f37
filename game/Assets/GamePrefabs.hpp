#pragma once
// The puzzle's pooled templates, built by code and entered into the asset
// catalog under their pool keys: "Level" (the board), "Block" (a cell),
// "GunBottom" and "GunRight" (the yellow and the red gun), "Hint" (the hint
// marker with its tutorial hand), "BulletYellow" and "BulletRed". They draw
// the sprites of GameSprites, which must be registered too.
namespace Velmora::Tappel::GamePrefabs {

void Register();

}  // namespace Velmora::Tappel::GamePrefabs
