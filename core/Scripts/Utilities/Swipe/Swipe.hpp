#pragma once
// Swipe directions and their reference vectors (x to the right, y up).
#include "engine/Core/EnumInfo.hpp"
#include "engine/Math/Vector2.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class Swipe : int {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};
TAPPEL_ENUM(Swipe, None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight)

// The diagonals are not normalised.
struct CardinalDirection {
    static constexpr Engine::Vector2 Up{0.0f, 1.0f};
    static constexpr Engine::Vector2 Down{0.0f, -1.0f};
    static constexpr Engine::Vector2 Right{1.0f, 0.0f};
    static constexpr Engine::Vector2 Left{-1.0f, 0.0f};
    static constexpr Engine::Vector2 UpRight{1.0f, 1.0f};
    static constexpr Engine::Vector2 UpLeft{-1.0f, 1.0f};
    static constexpr Engine::Vector2 DownRight{1.0f, -1.0f};
    static constexpr Engine::Vector2 DownLeft{-1.0f, -1.0f};
};

}  // namespace Tarnwell::Scripts::Utilities
