#pragma once
// Shared set-up of the asset tests: a headless engine and a temporary assets
// folder that files can be written into.
#include <filesystem>
#include <string>

#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace AssetTests {

class AssetFixture {
public:
    AssetFixture() { Engine::Storage::Paths::SetAssetsFolder(folder.Path()); }
    ~AssetFixture() { Engine::Storage::Paths::ResetForTests(); }

    // Writes assets/<relative> with the text.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder.Path() / relative;
        Engine::Storage::Files::CreateDirectories(path.parent_path());
        Engine::Storage::Files::WriteAllText(path, text);
    }

    TestSupport::TempFolder folder;
    Engine::Testing::HeadlessEngine engine;
};

inline std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace AssetTests
