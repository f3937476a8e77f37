/*
 * Turns an item id into its icon's asset key and awaits the keyed load, so sprite or failure
 * arrives through the returned task.
 */
#include "template/Utils/GameAssetUtil.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

Engine::Async::Task<std::shared_ptr<Engine::Render::Sprite>> GameAssetUtil::GetItemIconSprite(std::string itemId) {
    const std::string key = GetItemIconName(itemId);
    auto handle = gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(key);
    co_return co_await handle;
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
