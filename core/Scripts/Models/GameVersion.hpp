#pragma once
// The build stamp shown by the game-info component.
#include <string_view>

namespace Tarnwell::Scripts::Models {

class GameVersion {
public:
    GameVersion() = delete;
    static constexpr std::string_view FullInfo() { return "v1.0.2 - Build: 37 - 05/24/2024 16:07:09"; }
};

}  // namespace Tarnwell::Scripts::Models
