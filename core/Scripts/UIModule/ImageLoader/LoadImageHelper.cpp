/*
 * Turns a web address into a texture and then a sprite, using three maps: finished sprites,
 * finished textures and running downloads. A sprite request tries the sprite cache, then the
 * texture cache, then joins or starts a download, and a texture that arrives fills both caches.
 * The overload that takes an image wraps this path with an icon, a fade and a placeholder.
 * Download failures are logged and come back as null, with nothing cached. The maps have no
 * locking, so the callers must share one thread.
 */
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"

#include <exception>

#include "core/Scripts/Utilities/EngineExtension.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/UITweens.hpp"

namespace Tarnwell::Scripts::UIModule {

using Engine::Async::Task;

LoadImageHelper::LoadImageHelper(AssetLibrary::IGameAssets& gameAssets, Utilities::ILogService& logger,
                                 Utilities::ObjectPoolManager& objectPoolManager)
    : gameAssets_(gameAssets), logger_(logger), objectPoolManager_(objectPoolManager) {}

Task<LoadImageHelper::SpritePtr> LoadImageHelper::LoadSpriteAsset(const std::string& key) {
    // Released with the scene that is active when the load finishes.
    return gameAssets_.LoadAssetAsync<Engine::Render::Sprite>(key, true, "").ToTask();
}

// The key is taken by value so that the coroutine owns it across the wait and can outlive the
// caller's string. The other coroutines here take their address by value for the same reason.
Task<LoadImageHelper::SpritePtr> LoadImageHelper::LoadLocalSprite(std::string key) {
    SpritePtr sprite;
    try {
        sprite = co_await LoadSpriteAsset(key);
    } catch (const std::exception&) {
        sprite = nullptr;  // a missing or broken key shows the placeholder
    }
    if (sprite) co_return sprite;
    // The second load sits after the try block because C++ does not allow co_await inside a catch
    // handler. A load that yields null without throwing ends up here too.
    co_return co_await LoadSpriteAsset(NoneTextureKey);
}

Task<LoadImageHelper::TexturePtr> LoadImageHelper::LoadTextureFromUrl(std::string url) {
    if (const TexturePtr* cached = textureCache_.Find(url)) co_return *cached;
    TexturePtr texture = co_await DownloadTextureFromUrlInternal(url);
    if (!texture) {
        logger_.Error("LoadTextureFromUrl " + url + " - Null texture");
        co_return nullptr;
    }
    // Callers that shared one download each reach this line with the same address. TryAdd lets the
    // first one store the texture and the others pass.
    textureCache_.TryAdd(url, texture);
    CacheSpriteWhenDownloadTextextComplete(url, texture);
    co_return texture;
}

Task<LoadImageHelper::TexturePtr> LoadImageHelper::DownloadTextureFromUrlInternal(std::string url) {
    // Stays 0 until a request is joined or started. Serials begin at 1, so 0 matches no entry.
    std::uint64_t serial = 0;
    // Forgets the entry of this request once it has finished, either way, so
    // that a failed address is fetched again next time rather than answering
    // none for the rest of the run. A newer request's entry stays.
    auto finished = [this, &url, &serial] {
        // Example: two callers share serial 1 and it fails. The first removes the entry, and a
        // retry starts serial 2. The second caller then finds 2 instead of its own 1 and leaves
        // the retry in place.
        const Download* entry = downloadingOperation_.Find(url);
        if (entry != nullptr && entry->Serial == serial) downloadingOperation_.Remove(url);
    };
    try {
        Task<Engine::Net::TextureResponse> operation;
        if (const Download* running = downloadingOperation_.Find(url)) {
            operation = running->Operation;
            serial = running->Serial;
        } else {
            serial = ++nextDownloadSerial_;
            operation = Engine::Net::GetTexture(url);
            // Entered before the wait below, so a request for the same address made meanwhile
            // joins this one. The local copy of the task is awaited because the map entry may be
            // removed first.
            downloadingOperation_.Add(url, Download{operation, serial});
        }
        Engine::Net::TextureResponse response = co_await operation;
        // Runs before the result is handed on, so a caller that reacts to a failure by asking
        // again starts a new request.
        finished();
        if (response.IsSuccess()) co_return response.Texture;
        logger_.Error(response.Error);
        co_return nullptr;
    } catch (const std::exception& e) {
        finished();
        logger_.Exception(e);
        co_return nullptr;
    }
}

Task<LoadImageHelper::SpritePtr> LoadImageHelper::LoadSpriteFromUrl(std::string url) {
    // A cache hit needs no coroutine: the stored pointer is copied into a finished task.
    if (const SpritePtr* cached = spriteCache_.Find(url)) return Engine::Async::FromResult(SpritePtr(*cached));
    return DownloadSpriteInternal(std::move(url));
}

Task<LoadImageHelper::SpritePtr> LoadImageHelper::DownloadSpriteInternal(std::string url) {
    TexturePtr texture = co_await LoadTextureFromUrl(url);
    if (!texture) co_return nullptr;
    SpritePtr sprite = CreateSpriteFromTexture(texture);
    // For a non-empty address LoadTextureFromUrl has normally cached a sprite already, and TryAdd
    // keeps that entry.
    spriteCache_.TryAdd(url, sprite);
    co_return sprite;
}

Task<> LoadImageHelper::LoadSpriteFromUrl(Engine::UI::Image* imageComponent, std::string url,
                                          std::function<void(Engine::UI::Image*)> onLoadingIconLoaded) {
    if (imageComponent == nullptr) throw Engine::ArgumentNullException("imageComponent");
    // A cached sprite is set at once, with no icon or fade, and the image's colour and aspect
    // setting stay as they are.
    if (const SpritePtr* cached = spriteCache_.Find(url)) {
        imageComponent->SetSprite(*cached);
        co_return;
    }
    if (downloadingOperation_.ContainsKey(url)) co_return;  // already on its way

    // The screen may close while the picture downloads: every step after a
    // wait checks that the image (and the icon under it) still exist.
    Engine::Ref<Engine::UI::Image> image(imageComponent);
    Task<SpritePtr> download = DownloadSpriteInternal(url);
    // Both values are read before the image is changed. An image with alpha 0.8 drops to 0 and
    // later fades back to 0.8; read after the change, the target would be 0.
    const bool preserveAspect = imageComponent->PreserveAspect();
    const float alpha = imageComponent->GetColor().A;
    imageComponent->SetPreserveAspect(true);
    imageComponent->SetColor(Utilities::EngineExtension::CloneAndSetAlpha(imageComponent->GetColor(), 0.0f));
    Engine::GameObject* spawned = co_await objectPoolManager_.Spawn(
        iconLoadingAssetPath_, imageComponent->GetTransform(), Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    Engine::Ref<Engine::GameObject> icon(spawned);
    if (onLoadingIconLoaded && icon) onLoadingIconLoaded(icon->GetComponent<Engine::UI::Image>());
    SpritePtr sprite = co_await download;
    // The icon was spawned under the image and may have been destroyed with it, so it goes back to
    // the pool only if it still exists.
    if (icon) objectPoolManager_.Recycle(icon.Get());
    if (!image) co_return;
    image->SetPreserveAspect(preserveAspect);
    if (!sprite) {
        // The picture did not come: the placeholder, fully visible, instead of
        // a transparent image under a spinning icon.
        SpritePtr placeholder = co_await LoadSpriteAsset(NoneTextureKey);
        if (!image) co_return;
        image->SetSprite(placeholder);
        image->SetColor(Utilities::EngineExtension::CloneAndSetAlpha(image->GetColor(), alpha));
        co_return;
    }
    // The sprite is set while alpha is still 0, so the picture appears only through the fade.
    image->SetSprite(sprite);
    Engine::Tween::DOFade(image.Get(), alpha, FadeInSeconds);
}

// A 256 by 128 texture gives the rectangle 0, 0, 256, 128. The size is read from the texture,
// hence the null check first.
LoadImageHelper::SpritePtr LoadImageHelper::CreateSpriteFromTexture(const TexturePtr& tex) {
    if (!tex) throw Engine::ArgumentNullException("tex");
    return Engine::Render::Sprite::Create(
        tex, {0.0f, 0.0f, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}, {0.0f, 0.0f});
}

// Lets an address first requested as a texture answer a later sprite request from the cache. An
// existing sprite is kept.
void LoadImageHelper::CacheSpriteWhenDownloadTextextComplete(const std::string& url, const TexturePtr& texture) {
    if (url.empty() || !texture || spriteCache_.ContainsKey(url)) return;
    spriteCache_.Add(url, CreateSpriteFromTexture(texture));
}

}  // namespace Tarnwell::Scripts::UIModule
