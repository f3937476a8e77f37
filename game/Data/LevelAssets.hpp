#pragma once
// Level files as keyed data assets: every assets/<folder>/*.json enters the
// asset catalog as a LevelDataState under its file name without the extension,
// which is what the level table's PrefabName names ("Level_1", ...).
//
//     auto handle = AssetSystem::LoadAssetAsync<LevelDataState>("Level_7");
//     std::shared_ptr<LevelDataState> level = co_await handle;
//
// A file is read and checked when its asset loads, through LevelDataLoader: a
// level that breaks a rule fails its load with LevelDataException, naming
// the key and every broken rule, so no refused level reaches the board.
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::Tappel::Data {

inline constexpr const char* LevelsFolder = "Levels";

// Registers the level files of the folder (relative to the assets folder), in
// name order, and answers their keys. A missing folder registers nothing and
// logs an error; a file whose name cannot be a key is left out with an error.
std::vector<std::string> RegisterLevelAssets(const std::filesystem::path& folder = LevelsFolder);

}  // namespace Velmora::Tappel::Data
