#pragma once
// Images for screens: sprites from the keyed assets (with the "None_Texture"
// fallback) and pictures from web addresses, each address downloaded once and
// kept for the rest of the run.
//
//     auto sprite = co_await images.LoadLocalSprite("StarterPack");
//     co_await images.LoadSpriteFromUrl(avatarImage, "https://example.org/a.png");
//
// A picture shown in a screen image gets the pooled "LoadingIcon" while its
// download runs and fades in afterwards. A failed download is not remembered:
// the next request of the address fetches it again, and an image waiting for it
// shows "None_Texture" instead of staying transparent under the loading icon.
// An image destroyed while its picture downloads is left alone.
// Main thread only.
#include <functional>
#include <memory>
#include <cstdint>
#include <string>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/Net/TextureRequest.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/Texture.hpp"
#include "engine/UI/Image.hpp"

namespace Tarnwell::Scripts::UIModule {

class LoadImageHelper {
public:
    using SpritePtr = std::shared_ptr<Engine::Render::Sprite>;
    using TexturePtr = std::shared_ptr<Engine::Render::Texture>;
    using Inject = Engine::DI::Deps<AssetLibrary::IGameAssets&, Utilities::ILogService&,
                                    Utilities::ObjectPoolManager&>;

    static constexpr const char* NoneTextureKey = "None_Texture";
    static constexpr const char* LoadingIconKey = "LoadingIcon";
    static constexpr float FadeInSeconds = 0.5f;

    LoadImageHelper(AssetLibrary::IGameAssets& gameAssets, Utilities::ILogService& logger,
                    Utilities::ObjectPoolManager& objectPoolManager);

    // The sprite asset of key, else the "None_Texture" sprite (whose own
    // failure faults the task).
    Engine::Async::Task<SpritePtr> LoadLocalSprite(std::string key);
    // Shows the picture at url in image, with the loading icon while it
    // downloads; onLoadingIconLoaded receives the icon's image once shown.
    Engine::Async::Task<> LoadSpriteFromUrl(Engine::UI::Image* imageComponent, std::string url,
                                            std::function<void(Engine::UI::Image*)> onLoadingIconLoaded = {});
    // The cached sprite / texture of url, else a download; null when it failed.
    Engine::Async::Task<SpritePtr> LoadSpriteFromUrl(std::string url);
    Engine::Async::Task<TexturePtr> LoadTextureFromUrl(std::string url);
    // A sprite over the whole texture, pivot at the lower-left corner.
    static SpritePtr CreateSpriteFromTexture(const TexturePtr& tex);

    // Addresses whose download is running.
    bool IsDownloading(const std::string& url) const { return downloadingOperation_.ContainsKey(url); }

private:
    void CacheSpriteWhenDownloadTextextComplete(const std::string& url, const TexturePtr& texture);
    Engine::Async::Task<SpritePtr> DownloadSpriteInternal(std::string url);
    Engine::Async::Task<TexturePtr> DownloadTextureFromUrlInternal(std::string url);
    Engine::Async::Task<SpritePtr> LoadSpriteAsset(const std::string& key);

    // One running request per address, shared by its callers; the serial tells
    // a finished request's entry from a newer one for the same address.
    struct Download {
        Engine::Async::Task<Engine::Net::TextureResponse> Operation;
        std::uint64_t Serial = 0;
    };

    Engine::OrderedMap<std::string, SpritePtr> spriteCache_;
    Engine::OrderedMap<std::string, TexturePtr> textureCache_;
    Engine::OrderedMap<std::string, Download> downloadingOperation_;
    std::uint64_t nextDownloadSerial_ = 0;
    AssetLibrary::IGameAssets& gameAssets_;
    Utilities::ILogService& logger_;
    Utilities::ObjectPoolManager& objectPoolManager_;
    std::string iconLoadingAssetPath_ = LoadingIconKey;
};

}  // namespace Tarnwell::Scripts::UIModule
