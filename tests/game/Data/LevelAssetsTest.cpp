// Level files as data assets loaded by key: the shipped levels under the level
// table's keys, and a broken file refused at load with the loader's error.
#include "game/Data/LevelAssets.hpp"

#include <gtest/gtest.h>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "game/Data/LevelDataLoader.hpp"
#include "game/Data/LevelDataState.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace Velmora::Tappel::Data {
namespace LevelAssetsTest {
namespace {

using Engine::Assets::AssetSystem;
using Engine::Assets::AsyncOperationStatus;

TEST(LevelAssetsTest, TheShippedLevelsLoadByTheirTableKeys) {
    Engine::Testing::HeadlessEngine engine;
    // Registration has to come before the loads, because it is what ties each key to its level
    // file.
    const std::vector<std::string> keys = RegisterLevelAssets();
    EXPECT_EQ(keys.size(), 100u);
    auto first = AssetSystem::LoadAssetAsync<LevelDataState>("Level_1");
    auto last = AssetSystem::LoadAssetAsync<LevelDataState>("Level_100");
    // Both loads are still pending until the engine steps; this one frame finishes them.
    engine.Step();
    // An assertion, not an expectation, since the result is dereferenced on the next lines.
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result()->Level, 1);
    EXPECT_EQ(first.Result()->Column(), 3);
    EXPECT_EQ(first.Result()->ListHint.size(), 3u);
    ASSERT_EQ(last.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(last.Result()->Level, 100);
}

TEST(LevelAssetsTest, ABrokenLevelFileFailsItsLoadWithTheLoadersError) {
    // Declared before the engine, so it is destroyed after it.
    TestSupport::TempFolder folder;
    Engine::Testing::HeadlessEngine engine;
    // The folder must be switched before registering, so that the keys come from the files written
    // below and not from the shipped levels.
    Engine::Storage::Paths::SetAssetsFolder(folder.Path());
    Engine::Storage::Files::CreateDirectories(folder / "Levels");
    Engine::Storage::Files::WriteAllText(folder / "Levels" / "Level_1.json",
                                         R"({"Level": 1, "ArrayBox": [{"column": [1]}]})");
    // A hint outside the grid: reading it would index past the guns.
    Engine::Storage::Files::WriteAllText(
        folder / "Levels" / "Level_2.json",
        R"({"Level": 2, "ArrayBox": [{"column": [1]}], "ListHint": [{"gun": 1, "index": 4}]})");
    Engine::Storage::Files::WriteAllText(folder / "Levels" / "notes.txt", "not a level");
    // Only the two JSON files get keys. Level_2 is listed although its hint is broken, since the
    // content is not judged until the load.
    EXPECT_EQ(RegisterLevelAssets(), (std::vector<std::string>{"Level_1", "Level_2"}));

    auto good = AssetSystem::LoadAssetAsync<LevelDataState>("Level_1");
    auto bad = AssetSystem::LoadAssetAsync<LevelDataState>("Level_2");
    engine.Step();
    // The two loads share a frame, yet the failure of one leaves the other untouched.
    EXPECT_EQ(good.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(bad.Status(), AsyncOperationStatus::Failed);
    try {
        // The operation keeps its error as an exception pointer, so it is rethrown to reach the
        // typed members. An exception of another type would escape the handler and fail the test.
        std::rethrow_exception(bad.Error());
    } catch (const LevelDataException& error) {
        EXPECT_EQ(error.AssetKey(), "Level_2");
        EXPECT_NE(std::string(error.what()).find("Level asset 'Level_2' (Level 2) is refused"),
                  std::string::npos);
    }
    // The folder setting is shared by the whole process and would otherwise still point at the
    // temporary folder in later tests.
    Engine::Storage::Paths::ResetForTests();
}

}  // namespace
}  // namespace LevelAssetsTest
}  // namespace Velmora::Tappel::Data
