/*
 * Checks that sprites registered under a key, from a PNG file or as a drawn shape, load through
 * the general asset system. The files are written into the fixture's temporary folder, the keys
 * are registered, and one engine step then completes the three loads together. A file that cannot
 * be decoded fails its own load only.
 */
#include "engine/Assets/SpriteAssets.hpp"

#include <gtest/gtest.h>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Render/Texture.hpp"
#include "tests/engine/Assets/AssetTestSupport.hpp"

namespace SpriteAssetsTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;

class SpriteAssetsTest : public ::testing::Test, public AssetTests::AssetFixture {};

TEST_F(SpriteAssetsTest, PicturesAndShapesLoadByKeyAndABrokenFileFails) {
    // 4 by 2 pixels need exactly 8 colours. The unequal sides would reveal swapped dimensions.
    Render::Texture picture(4, 2, std::vector<Render::Color32>(8, Render::Color32{0, 0, 255, 255}));
    const auto png = picture.EncodePng();
    // The string carries raw bytes. Building it from iterators keeps zero bytes, which a C string
    // would end at.
    Write("Sprites/Coin.png", std::string(png.begin(), png.end()));
    Write("Sprites/Broken.png", "not a picture");
    SpriteAssets::AddPng("Coin", "Sprites");
    // Registering does not decode the file, so the fault appears only when the key is loaded.
    SpriteAssets::AddPng("Broken", "Sprites");
    SpriteAssets::AddShape("Cell", {Render::ShapeKind::RoundedRectangle, Render::Color32::White(), 10}, 100, 80);

    auto coin = AssetSystem::LoadAssetAsync<Render::Sprite>("Coin");
    auto cell = AssetSystem::LoadAssetAsync<Render::Sprite>("Cell");
    auto broken = AssetSystem::LoadAssetAsync<Render::Sprite>("Broken");
    engine.Step();
    ASSERT_EQ(coin.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(coin.Result()->Texture()->Width(), 4);
    EXPECT_EQ(coin.Result()->Name(), "Coin");
    ASSERT_EQ(cell.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(cell.Result()->IsShape());
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);

    // Here the key becomes part of a file path, so one that climbs out of the folder is refused at
    // registration.
    EXPECT_THROW(SpriteAssets::AddPng("../Coin", "Sprites"), ArgumentException);
}

}  // namespace
}  // namespace SpriteAssetsTest
