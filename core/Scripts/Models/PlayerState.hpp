#pragma once
// Holds the player profile, created with it; bound by the root installer.
#include "core/Scripts/Models/PlayerData.hpp"

namespace Tarnwell::Scripts::Models {

class PlayerState {
public:
    Models::PlayerData& PlayerData() { return playerData_; }
    const Models::PlayerData& PlayerData() const { return playerData_; }

private:
    Models::PlayerData playerData_;
};

}  // namespace Tarnwell::Scripts::Models
