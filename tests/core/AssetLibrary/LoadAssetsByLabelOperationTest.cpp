// Label loads: every asset of a label loaded and entered into the library's
// tables under its GUID keys; a failing load ends the operation as failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/TextAsset.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace LoadAssetsByLabelOperationTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;
using Tarnwell::Scripts::AssetLibrary::GameAssets;
using Tarnwell::Scripts::AssetLibrary::IGameAssets;

// Table keys are compared as text, so lookups must use the spelling registered as the alias. The
// second GUID has dashes and the others have none.
constexpr const char* Level1Guid = "0f8fad5bd9cb469fa16570867728950e";
constexpr const char* Level2Guid = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
constexpr const char* BadGuid = "3b241101e2bb42558caf4136c566a962";

// Provides two prefabs under the label "levels" and one text asset under "broken" whose load
// throws. Each has a GUID alias, as the tests look the loads up by GUID.
class LabelLoad : public ::testing::Test {
protected:
    void SetUp() override {
        AssetCatalog::AddPrefab("Level_1", [](GameObject&) {}, {"levels"});
        AssetCatalog::AddPrefab("Level_2", [](GameObject&) {}, {"levels"});
        AssetCatalog::AddAlias("Level_1", Level1Guid);
        AssetCatalog::AddAlias("Level_2", Level2Guid);
        // The loader itself throws, so the key resolves and the failure arises in the middle of
        // the load. Its message must reach the label operation unchanged.
        AssetCatalog::Add<TextAsset>(
            "Bad", []() -> std::shared_ptr<TextAsset> { throw IOException("the file is gone"); }, {"broken"});
        AssetCatalog::AddAlias("Bad", BadGuid);
    }

    IGameAssets& Assets() { return gameAssets; }

    // Must stay above gameAssets, so that the library is destroyed while the engine still exists.
    Testing::HeadlessEngine engine;
    GameAssets gameAssets;
};

TEST_F(LabelLoad, EntersEachLoadUnderItsGuidKeyAndCompletesWithTheHandlesInOrder) {
    auto label = Assets().LoadAssetsByLabelAsync("levels");
    ASSERT_TRUE(label.IsValid());
    // Both entries are there before any step, which is what lets a later request find and share
    // them. The address is not used as a key.
    EXPECT_TRUE(Assets().GetLoadingAssets().ContainsKey(Level1Guid));
    EXPECT_TRUE(Assets().GetLoadingAssets().ContainsKey(Level2Guid));
    EXPECT_FALSE(Assets().GetLoadingAssets().ContainsKey("Level_1"));
    // A request of a GUID key meanwhile shares the label's load.
    auto viaGuid = Assets().LoadAssetAsync<GameObject>(Level1Guid);
    // The typed handle is converted to the untyped form the table stores, so that the two can be
    // compared.
    EXPECT_EQ(AsyncOperationHandle<>(viaGuid), Assets().GetLoadingAssets().At(Level1Guid));

    engine.Step();
    ASSERT_EQ(label.Status(), AsyncOperationStatus::Succeeded);
    const auto& loads = label.Result();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].Result().As<GameObject>()->Name(), "Level_1");
    EXPECT_EQ(loads[1].Result().As<GameObject>()->Name(), "Level_2");
    EXPECT_TRUE(Assets().GetLoadingAssets().Empty());
    EXPECT_TRUE(gameAssets.LoadedAssets().ContainsKey(Level1Guid));
    EXPECT_TRUE(gameAssets.LoadedAssets().ContainsKey(Level2Guid));
    EXPECT_FALSE(gameAssets.LoadedAssets().ContainsKey("Level_1"));
    // Label loads join no scene's release list, so leaving a scene does not drop them.
    EXPECT_TRUE(gameAssets.AssetsAutoUnloadByScene().Empty());
    EXPECT_EQ(viaGuid.Result(), loads[0].Result().As<GameObject>());
}

TEST_F(LabelLoad, AFailingLoadFailsTheOperationAndLeavesTheLoadingTable) {
    auto label = Assets().LoadAssetsByLabelAsync("broken");
    EXPECT_TRUE(Assets().GetLoadingAssets().ContainsKey(BadGuid));
    engine.Step();
    ASSERT_TRUE(label.IsDone());
    EXPECT_EQ(label.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(label.ErrorMessage(), "the file is gone");
    EXPECT_TRUE(Assets().GetLoadingAssets().Empty());
    // A failed load leaves the loading table without entering the loaded one, so the key can be
    // requested again.
    EXPECT_TRUE(gameAssets.LoadedAssets().Empty());

    // A label nothing carries completes with no loads.
    auto none = Assets().LoadAssetsByLabelAsync("sounds");
    // There is nothing to wait for, so the operation is already complete without a step.
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(none.Result().empty());
}

}  // namespace
}  // namespace LoadAssetsByLabelOperationTest
