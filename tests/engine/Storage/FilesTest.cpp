/*
 * Checks whole-file reads, writes and removals, the rule for bare file names, and the order in
 * which folder locations are chosen. The file checks work on real files inside a TempFolder. The
 * folder checks change process-wide state, namely environment variables and the settings held by
 * Paths, so each one first creates an EnvironmentKept, which clears the settings at once and
 * restores the variables when the test's scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace FilesTest {
namespace {

namespace Files = Engine::Storage::Files;
using Engine::Storage::Paths;

TEST(Files, SafeFileNamesAreBareNamesOnly) {
    struct Case {
        std::string Name;
        bool Safe;
    };
    // The last case passes its length, 3, because a plain literal would stop at the NUL byte and
    // become "a", which is an accepted name.
    const std::vector<Case> cases = {
        {"Levels.csv", true},
        {"a..b", true},
        {"...", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../evil.csv", false},
        {"dir/file.csv", false},
        {"/etc/passwd", false},
        {"dir\\file", false},
        {"..\\evil", false},
        {"C:evil.csv", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::IsSafeFileName(c.Name), c.Safe) << Files::Printable(c.Name);

    EXPECT_EQ(Files::JoinSafe("/data", "Levels.csv"), std::filesystem::path("/data/Levels.csv"));
    try {
        Files::JoinSafe("/data", "../evil.csv");
        FAIL() << "an unsafe name was joined";
    } catch (const Engine::ArgumentException& e) {
        // The name both climbs with ".." and holds a separator; the separator is the reason that
        // must be reported.
        EXPECT_STREQ(e.what(), "Refused file name '../evil.csv': the name holds a path separator");
    }
}

TEST(Files, WritesReplaceWholeFilesAndReadsReportMissingOnes) {
    TestSupport::TempFolder temp;
    const auto file = temp / "data.bin";
    EXPECT_FALSE(Files::Exists(file));
    Files::WriteAllText(file, "first version");
    // Four bytes replace thirteen, so any tail left over from the first version would show up in
    // the read below.
    Files::WriteAllBytes(file, std::vector<std::uint8_t>{0, 1, 2, 255});
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllBytes(file), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    Files::WriteAllText(file, "text");
    EXPECT_EQ(Files::ReadAllText(file), "text");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);

    // Three different causes end in the same IOException: a missing file, a folder read as a file,
    // and a write whose parent folder does not exist.
    EXPECT_THROW(Files::ReadAllText(temp / "missing"), Engine::IOException);
    EXPECT_THROW(Files::ReadAllText(temp.Path()), Engine::IOException);
    EXPECT_THROW(Files::WriteAllText(temp / "no-folder/file", "x"), Engine::IOException);

    Files::CreateDirectories(temp / "a/b");
    EXPECT_TRUE(Files::DirectoryExists(temp / "a/b"));
    EXPECT_TRUE(Files::Remove(file));
    // Removing a file that is already gone returns false and does not throw.
    EXPECT_FALSE(Files::Remove(file));
    // The count covers the folder itself as well as its contents: "a/b" and "a".
    EXPECT_EQ(Files::RemoveAll(temp / "a"), 2u);
}

// Puts the variables back as they were, and the folders to their defaults,
// so that the tests after see the environment they were started with.
class EnvironmentKept {
public:
    explicit EnvironmentKept(std::vector<std::string> names) {
        for (std::string& name : names) {
            const char* value = std::getenv(name.c_str());
            // The text is copied because a later setenv may invalidate the pointer from getenv. A
            // null result is kept as nullopt, so an unset variable is later unset again and not
            // set to an empty text.
            kept_.push_back({std::move(name), value != nullptr ? std::optional<std::string>(value) : std::nullopt});
        }
        Paths::ResetForTests();
    }
    ~EnvironmentKept() {
        for (const auto& [name, value] : kept_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        Paths::ResetForTests();
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

TEST(Paths, DataFolderFollowsTheSettingThenXdgThenHome) {
    // This must come before the first setenv, or the changed values would be recorded as the ones
    // to restore.
    const EnvironmentKept kept({"HOME", "XDG_DATA_HOME"});
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // XDG_DATA_HOME holds a relative path here, so it is passed over and the folder is built from
    // HOME.
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path("/home/player/.local/share/tappel"));
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path("/xdg/tappel"));
    Paths::SetDataFolder("/chosen");
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path("/chosen"));
    EXPECT_EQ(Paths::PersistentDataFolder(), std::filesystem::path("/chosen/PersistentData"));
    // An empty path withdraws the setting, and the environment decides again.
    Paths::SetDataFolder({});
    EXPECT_EQ(Paths::DataFolder(), std::filesystem::path("/xdg/tappel"));
}

TEST(Paths, AssetFoldersFollowTheSettingThenTheEnvironment) {
    const EnvironmentKept kept({"TAPPEL_ASSETS_DIR"});
    ::setenv("TAPPEL_ASSETS_DIR", "/env/assets", 1);
    EXPECT_EQ(Paths::ResourcesFolder(), std::filesystem::path("/env/assets/Resources"));
    Paths::SetAssetsFolder("/test/assets");
    EXPECT_EQ(Paths::StreamingAssetsFolder(), std::filesystem::path("/test/assets/StreamingAssets"));
    Paths::ResetForTests();
    ::unsetenv("TAPPEL_ASSETS_DIR");
    // With neither a setting nor the variable, one of two folders fixed at build time is used; the
    // test accepts either.
    EXPECT_TRUE(Paths::AssetsFolder() == TAPPEL_BUILD_ASSETS_DIR ||
                Paths::AssetsFolder() == TAPPEL_SOURCE_ASSETS_DIR);
}

}  // namespace
}  // namespace FilesTest
