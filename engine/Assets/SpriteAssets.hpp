#pragma once
// Sprites as keyed assets: pictures from PNG files under assets/, and vector
// shapes drawn by the renderer, so the game looks clean without bitmap art.
//
//     SpriteAssets::AddPng("Coin", "Sprites");      // assets/Sprites/Coin.png
//     SpriteAssets::AddShape("Cell", {ShapeKind::RoundedRectangle, white, 12}, 100, 100);
//     auto handle = AssetSystem::LoadAssetAsync<Render::Sprite>("Cell");
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"

namespace Engine::Assets {

class SpriteAssets {
public:
    using Labels = std::vector<std::string>;

    // assets/<folder>/<key>.png over the whole picture. A missing or broken
    // file fails the load with the decoder's reason.
    static void AddPng(std::string key, const std::filesystem::path& folder, Render::PointF pivot = {0.5f, 0.5f},
                       Labels labels = {});
    // A vector shape of the given native size in pixels.
    static void AddShape(std::string key, const Render::ShapeStyle& style, float width, float height,
                         Render::PointF pivot = {0.5f, 0.5f}, Labels labels = {});
};

}  // namespace Engine::Assets
