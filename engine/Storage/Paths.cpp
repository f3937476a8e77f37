/*
 * Works out the application's folders anew on each call. Two overrides live in one mutex-guarded
 * Settings object; while one is empty, its getter falls back to the environment and then to fixed
 * places. The lock is released before the fallbacks run, and the subfolder getters build on the
 * main ones, so they follow the same overrides.
 */
#include "engine/Storage/Paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

struct Settings {
    std::mutex Mutex;
    fs::path DataFolder;
    fs::path AssetsFolder;
};

Settings& State() {
    static Settings settings;
    return settings;
}

// An unset variable and an empty one both give an empty path, so callers only test empty().
fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? fs::path(value) : fs::path();
}

fs::path HomeFolder() {
    fs::path home = Environment("HOME");
    if (!home.empty()) return home;
    // getpwuid_r keeps the strings that entry points to in this buffer, so the folder is copied
    // into a path before the buffer goes.
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with a null result means the user has no entry.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return fs::path(found->pw_dir);
    }
    return {};
}

}  // namespace

fs::path Paths::DefaultDataFolder() {
    // XDG asks to ignore a relative value.
    const fs::path xdg = Environment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so it falls through as
    // well.
    if (xdg.is_absolute()) return xdg / "tappel";
    const fs::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / "tappel";
    // Without any home the result depends on the working directory at the time of the call.
    return fs::current_path() / "tappel-data";
}

fs::path Paths::DataFolder() {
    {
        Settings& state = State();
        std::lock_guard lock(state.Mutex);
        if (!state.DataFolder.empty()) return state.DataFolder;
    }
    return DefaultDataFolder();
}

void Paths::SetDataFolder(const fs::path& folder) {
    Settings& state = State();
    std::lock_guard lock(state.Mutex);
    state.DataFolder = folder;
}

fs::path Paths::PersistentDataFolder() {
    return DataFolder() / "PersistentData";
}

fs::path Paths::AssetsFolder() {
    {
        Settings& state = State();
        std::lock_guard lock(state.Mutex);
        if (!state.AssetsFolder.empty()) return state.AssetsFolder;
    }
    const fs::path fromEnvironment = Environment("TAPPEL_ASSETS_DIR");
    if (!fromEnvironment.empty()) return fromEnvironment;
    std::error_code error;
    // With the error code argument, a folder that is missing or cannot be examined gives false
    // instead of an exception.
    if (fs::is_directory(TAPPEL_BUILD_ASSETS_DIR, error)) return fs::path(TAPPEL_BUILD_ASSETS_DIR);
    return fs::path(TAPPEL_SOURCE_ASSETS_DIR);
}

void Paths::SetAssetsFolder(const fs::path& folder) {
    Settings& state = State();
    std::lock_guard lock(state.Mutex);
    state.AssetsFolder = folder;
}

fs::path Paths::ResourcesFolder() {
    return AssetsFolder() / "Resources";
}

fs::path Paths::StreamingAssetsFolder() {
    return AssetsFolder() / "StreamingAssets";
}

void Paths::ResetForTests() {
    Settings& state = State();
    std::lock_guard lock(state.Mutex);
    state.DataFolder.clear();
    state.AssetsFolder.clear();
}

}  // namespace Engine::Storage
