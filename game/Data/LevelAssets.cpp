/*
 * Gathers the names of the JSON files directly inside one folder and gives the catalog a loading
 * function for each. Registration looks at names only: the text is read and checked when the
 * stored function runs. A refused key is logged and skipped while the others carry on.
 */
#include "game/Data/LevelAssets.hpp"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetTypes.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "game/Data/LevelDataLoader.hpp"
#include "game/Data/LevelDataState.hpp"

namespace Velmora::Tappel::Data {

namespace fs = std::filesystem;
namespace Files = Engine::Storage::Files;
using Engine::Assets::AssetCatalog;

std::vector<std::string> RegisterLevelAssets(const fs::path& folder) {
    Engine::Assets::AssetTypes::SetName<LevelDataState>("LevelDataState");
    const fs::path where = Engine::Storage::Paths::AssetsFolder() / folder;
    std::vector<std::string> keys;
    std::error_code error;
    if (!Files::DirectoryExists(where)) {
        Engine::Console::LogError("No level files: the folder '" + where.string() + "' is missing.");
        return keys;
    }
    for (const auto& entry : fs::directory_iterator(where, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            keys.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order, so the sort makes the result repeatable. It
    // compares text, which puts Level_10 before Level_2.
    std::sort(keys.begin(), keys.end());

    std::vector<std::string> added;
    for (const std::string& key : keys) {
        try {
            auto file = AssetCatalog::FileFor(key, folder, ".json");
            // The function owns its key and file getter, as it may run after this loop's variables
            // are gone.
            AssetCatalog::Add<LevelDataState>(key, [key, file = std::move(file)] {
                return std::make_shared<LevelDataState>(
                    LevelDataLoader::Load(Files::ReadAllText(file()), key));
            });
            // Reached only when FileFor and Add have both returned, so a refused key is not in the
            // answer.
            added.push_back(key);
        } catch (const Engine::ArgumentException& refused) {
            Engine::Console::LogError("The level file '" + Files::Printable(key) +
                                      "' is left out: " + refused.what());
        }
    }
    return added;
}

}  // namespace Velmora::Tappel::Data
