#pragma once
// Where the application keeps its files.
//
// Data folder (key-value store, downloads): the one set with SetDataFolder
// (the app's --data-dir, a temporary folder in tests), else
// $XDG_DATA_HOME/tappel, else ~/.local/share/tappel.
// Assets folder: the one set with SetAssetsFolder, else $TAPPEL_ASSETS_DIR,
// else the build's copy of assets/ when it is there, else the source tree's.
//
// Getters only compute paths; they create nothing. Safe from any thread.
#include <filesystem>

namespace Engine::Storage {

class Paths {
public:
    static std::filesystem::path DataFolder();
    // An empty path goes back to the per-user default.
    static void SetDataFolder(const std::filesystem::path& folder);
    // Downloads and other files the app fetches: inside the data folder.
    static std::filesystem::path PersistentDataFolder();

    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& folder);
    // The packaged resources (configuration records, BlueprintData/ tables).
    static std::filesystem::path ResourcesFolder();
    static std::filesystem::path StreamingAssetsFolder();

    // The per-user default, ignoring any setting.
    static std::filesystem::path DefaultDataFolder();

    // Forgets both settings.
    static void ResetForTests();
};

}  // namespace Engine::Storage
