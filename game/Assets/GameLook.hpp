#pragma once
// How the puzzle looks: its colours, the sizes of its pieces and where the
// board template puts the preview and the grid.
//
// One world unit is one cell pitch of the play grid (the board places cells
// and guns one unit apart). The layout is made for a portrait 9:16 screen
// seen by an orthographic camera of CameraOrthographicSize at the origin:
// 17 units tall and about 9.6 wide, room for the largest shipped board
// (7 x 7 with its guns) under its target preview, with the top band left to
// the in-level screen's buttons. The target preview stands in the top-right
// corner; on level 1 it starts at its anchor and grows to the right, on the
// other levels it is centred on the anchor.
#include "engine/Math/Vector3.hpp"
#include "engine/Render/Color32.hpp"

namespace Velmora::Tappel::GameLook {

using Engine::Render::Color32;

inline constexpr float CameraOrthographicSize = 8.5f;
inline constexpr Color32 Background{27, 31, 58, 255};

// Cells.
inline constexpr Color32 CellWhite{246, 243, 236, 255};
inline constexpr Color32 CellYellow{255, 196, 54, 255};
inline constexpr Color32 CellRed{239, 71, 86, 255};
// Under each cell a slot one pitch wide: side by side the slots join into the
// board's panel, in the grid and in the preview alike.
inline constexpr Color32 CellSlot{42, 48, 86, 255};
inline constexpr Color32 CellShadow{12, 14, 30, 150};
inline constexpr float CellSize = 0.84f;
inline constexpr float CellCornerRadius = 0.16f;
inline constexpr float SlotSize = 1.04f;
inline constexpr float SlotCornerRadius = 0.03f;
inline constexpr float ShadowDrop = 0.06f;

// Guns: a base plate, a turret in the gun's colour and a barrel pointing
// along the gun's local up, at the board (the red gun is turned a quarter
// turn by the board, so its barrel points left).
inline constexpr Color32 GunPlate{20, 23, 44, 255};
inline constexpr Color32 GunMount{66, 74, 120, 255};
inline constexpr Color32 GunMetal{58, 64, 104, 255};
inline constexpr Color32 GunYellowBody{255, 186, 38, 255};
inline constexpr Color32 GunYellowDark{196, 128, 18, 255};
inline constexpr Color32 GunRedBody{236, 64, 80, 255};
inline constexpr Color32 GunRedDark{160, 30, 48, 255};
// Bullets leave at the barrel's mouth, half a unit up from the gun's centre:
// the edge of the first cell.
inline constexpr float MuzzleOffset = 0.5f;
inline constexpr float GunColliderSize = 0.95f;

// Bullets.
inline constexpr Color32 BulletYellowGlow{255, 214, 90, 110};
inline constexpr Color32 BulletYellowCore{255, 236, 150, 255};
inline constexpr Color32 BulletRedGlow{255, 110, 110, 110};
inline constexpr Color32 BulletRedCore{255, 190, 186, 255};

// The hint marker: a halo behind the hinted gun, a ring round it and a
// pointing hand.
inline constexpr Color32 HintHalo{255, 255, 255, 70};
inline constexpr Color32 HintRing{255, 255, 255, 235};
inline constexpr Color32 HandFill{255, 255, 255, 255};
inline constexpr Color32 HandOutline{27, 31, 58, 255};
inline constexpr Color32 HandCuff{88, 166, 255, 255};

// Drawing order, back to front.
inline constexpr int OrderSlot = 0;
inline constexpr int OrderCellShadow = 1;
inline constexpr int OrderCell = 2;
inline constexpr int OrderHintHalo = 3;
inline constexpr int OrderGunPlate = 4;
inline constexpr int OrderGunBarrel = 5;
inline constexpr int OrderGunTurret = 6;
inline constexpr int OrderBulletGlow = 7;
inline constexpr int OrderBullet = 8;
inline constexpr int OrderHintRing = 9;
inline constexpr int OrderHand = 10;

// The board template's anchors (world positions with the board at the origin).
inline constexpr Engine::Vector3 PreviewAnchor{1.8f, 4.35f, 0.0f};
inline constexpr Engine::Vector3 GridAnchor{-0.5f, -2.6f, 0.0f};

// Shape sprites are drawn at this many native pixels per world unit.
inline constexpr float PixelsPerUnit = 100.0f;

}  // namespace Velmora::Tappel::GameLook
