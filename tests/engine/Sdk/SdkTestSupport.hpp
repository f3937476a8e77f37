/*
 * Redirects the process-wide data paths and clock for as long as an object lives, and reads back
 * the line files that the tests compare.
 */
#pragma once
// A temporary data folder and a fixed clock for the SDK stand-ins' tests.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Clock.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace TestSupport {

class SdkTestFolder {
public:
    // The stopped clock is why the expected JSON lines can spell out 2024-05-01T08:00:00Z. Both
    // settings are global, so two of these objects must not overlap.
    SdkTestFolder() {
        Engine::Storage::Paths::SetDataFolder(folder_.Path());
        Engine::Clock::Set(std::make_shared<Engine::FakeClock>(
            Engine::DateTime(2024, 5, 1, 8, 0, 0, Engine::DateTimeKind::Utc)));
    }
    // This body runs before folder_ is destroyed, so the paths no longer point at the folder when
    // it goes.
    ~SdkTestFolder() {
        Engine::Clock::Reset();
        Engine::Storage::Paths::ResetForTests();
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    // The persistent-data folder inside it, created.
    std::filesystem::path PersistentData() const {
        const std::filesystem::path folder = Engine::Storage::Paths::PersistentDataFolder();
        Engine::Storage::Files::CreateDirectories(folder);
        return folder;
    }

private:
    TempFolder folder_;
};

// Splits at line feeds and drops them. A final line feed adds no extra entry, so "a\nb\n" gives
// two lines and an empty file gives none, while a blank line in between is kept.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::istringstream text(Engine::Storage::Files::ReadAllText(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace TestSupport
