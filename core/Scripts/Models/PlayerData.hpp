#pragma once
// The player profile; not persisted.
#include <memory>
#include <string>

#include "engine/Render/Texture.hpp"

namespace Tarnwell::Scripts::Models {

class PlayerData {
public:
    std::string Email;
    std::string Name;
    std::string Avatar;
    std::shared_ptr<Engine::Render::Texture> AvatarTexture;
};

}  // namespace Tarnwell::Scripts::Models
