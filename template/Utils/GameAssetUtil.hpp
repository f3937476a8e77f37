#pragma once
// Item icons from the keyed assets: the icon of item "Hat" is the image asset
// "HatIcon", released with the active scene.
#include <memory>
#include <string>
#include <string_view>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Render/Sprite.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

class GameAssetUtil {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&>;
    explicit GameAssetUtil(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets) : gameAssets_(gameAssets) {}

    static std::string GetItemIconName(std::string_view itemId) { return std::string(itemId) + "Icon"; }
    // The icon sprite; a failed load (an unknown key among them) faults the task.
    Engine::Async::Task<std::shared_ptr<Engine::Render::Sprite>> GetItemIconSprite(std::string itemId);

private:
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
};

}  // namespace Velmora::Skerrin::Skerrin::Utils
