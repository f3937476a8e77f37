/*
 * Registers sprites with the asset catalog as factories. Both functions first name the sprite
 * type, then hand over a lambda that builds the sprite and names it after its key. The lambdas own
 * copies of what they need, because they can run long after the arguments are gone.
 */
#include "engine/Assets/SpriteAssets.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetTypes.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Assets {
namespace {

// The initializer of a function-local static runs once, on the first call, so both registration
// functions can call this without naming the type twice.
void NameSpriteType() {
    static const bool named = [] {
        AssetTypes::SetName<Render::Sprite>("Sprite");
        return true;
    }();
    (void)named;
}

}  // namespace

void SpriteAssets::AddPng(std::string key, const std::filesystem::path& folder, Render::PointF pivot,
                          Labels labels) {
    NameSpriteType();
    auto file = AssetCatalog::FileFor(key, folder, ".png");
    AssetCatalog::Add<Render::Sprite>(
        key,
        [key, file = std::move(file), pivot]() -> std::shared_ptr<Render::Sprite> {
            std::string error;
            // The path is asked for here, when the sprite is built, not at registration.
            auto texture = Render::Texture::FromFile(file().string(), &error);
            if (!texture) throw IOException("The sprite '" + key + "' cannot be read: " + error);
            texture->SetName(key);
            // The rectangle is in texture pixels: a 64 by 32 picture gives {0, 0, 64, 32}.
            auto sprite = Render::Sprite::Create(
                texture, Render::RectF{0, 0, static_cast<float>(texture->Width()),
                                       static_cast<float>(texture->Height())},
                pivot);
            sprite->SetName(key);
            return sprite;
        },
        std::move(labels));
}

void SpriteAssets::AddShape(std::string key, const Render::ShapeStyle& style, float width, float height,
                            Render::PointF pivot, Labels labels) {
    NameSpriteType();
    AssetCatalog::Add<Render::Sprite>(
        key,
        [key, style, width, height, pivot] {
            auto sprite = Render::Sprite::CreateShape(style, width, height, pivot);
            sprite->SetName(key);
            return sprite;
        },
        std::move(labels));
}

}  // namespace Engine::Assets
