#pragma once
// How the template's screens look: the puzzle board's palette (a deep navy
// night, navy slots, warm white, sunny yellow and coral red) and the sizes of
// the template's panels, buttons and texts on the 1080 x 1920 portrait canvas.
// Panels and buttons are rounded like the board's cells.
#include "engine/Math/Color.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::SkerrinLook {

constexpr Engine::Color Rgb(int r, int g, int b, int a = 255) {
    return Engine::Color::FromBytes(r, g, b, a);
}

// The board's colours.
inline constexpr Engine::Color Night = Rgb(27, 31, 58);
inline constexpr Engine::Color Slot = Rgb(42, 48, 86);
inline constexpr Engine::Color SlotEdge = Rgb(66, 74, 120);
inline constexpr Engine::Color Cream = Rgb(246, 243, 236);
inline constexpr Engine::Color CreamEdge = Rgb(219, 213, 202);
inline constexpr Engine::Color Sun = Rgb(255, 196, 54);
inline constexpr Engine::Color SunEdge = Rgb(230, 152, 24);
inline constexpr Engine::Color Coral = Rgb(239, 71, 86);
inline constexpr Engine::Color CoralEdge = Rgb(196, 42, 62);
inline constexpr Engine::Color Sky = Rgb(88, 166, 255);
inline constexpr Engine::Color SkyEdge = Rgb(52, 118, 206);
inline constexpr Engine::Color Mint = Rgb(72, 199, 132);
inline constexpr Engine::Color MintEdge = Rgb(36, 150, 92);
inline constexpr Engine::Color Muted = Rgb(150, 158, 200);
// The veil behind a popup.
inline constexpr Engine::Color Veil = Rgb(8, 10, 24, 190);
inline constexpr Engine::Color Shadow = Rgb(12, 14, 30, 150);

// Texts: canvas units per em.
inline constexpr int TitleSize = 72;
inline constexpr int BodySize = 46;
inline constexpr int ButtonSize = 50;
inline constexpr int SmallSize = 38;

// Rounding, as on the cells: about a fifth of the shorter side.
inline constexpr float PanelRadius = 56.0f;
inline constexpr float PanelOutline = 8.0f;
inline constexpr float ButtonOutline = 7.0f;
inline constexpr float ShadowDrop = 12.0f;

// A popup's opening and closing.
inline constexpr double PopupTransitionSeconds = 0.2;

}  // namespace Velmora::Skerrin::Skerrin::Scenes::SkerrinLook
