/*
 * Writes small zip files into a temporary folder and checks how blueprint tables are read from
 * them, then checks the address and archive path built from a BlueprintConfig. The archive cases
 * reuse one path, so each MakeZip or WriteAllText replaces what the previous case left. A console
 * capture is installed before the first read because refused entries are reported only there.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Scripts/Blueprints/Loading/BlueprintArchive.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/ZipArchive.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace ArchiveAndConfigTest {
namespace {

// Creates the archive or replaces an existing one. The ASSERT macros return from this helper only,
// so after a failure the calling test still runs on.
void MakeZip(const std::filesystem::path& path,
             const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The buffer is not copied: libzip reads it when zip_close writes the file, so the entries
        // must stay alive until then. The final 0 means libzip does not free it.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

TEST(BlueprintArchive, TablesAreKnownByTheirBareFileName) {
    TestSupport::TempFolder temp;
    const auto path = temp / "Blueprints_v1.zip";
    MakeZip(path, {{"data/Items.csv", "Id\n1\n"},
                   {"Levels.CSV", "Level\n1\n"},
                   {"readme.txt", "not a table"},
                   {"../Shop.csv", "Id\nx\n"}});
    auto capture = Engine::ConsoleCapture::Install();
    const auto tables = Blueprints::ReadBlueprintArchive(path, ".csv");
    // A climbing path is refused here as it is when extracting.
    EXPECT_EQ(tables.Keys(), (std::vector<std::string>{"Items.csv", "Levels.CSV"}));
    EXPECT_TRUE(capture->Contains("Refused zip entry '../Shop.csv'"));
    EXPECT_EQ(tables.At("Items.csv"), "Id\n1\n");
    // Only read into memory: nothing lands beside or above the archive.
    EXPECT_FALSE(Engine::Storage::Files::Exists(temp.Path().parent_path() / "Shop.csv"));

    // A missing archive counts as having no tables; a file that is not a zip throws, as shown
    // below.
    EXPECT_TRUE(Blueprints::ReadBlueprintArchive(temp / "none.zip", ".csv").Empty());

    // As folders are dropped, both entries become "Items.csv". That is an error, so neither table
    // silently wins.
    MakeZip(path, {{"a/Items.csv", "1"}, {"b/Items.csv", "2"}});
    EXPECT_THROW(Blueprints::ReadBlueprintArchive(path, ".csv"), Engine::DuplicateKeyException);
    Engine::Storage::Files::WriteAllText(path, "not a zip");
    EXPECT_THROW(Blueprints::ReadBlueprintArchive(path, ".csv"), Engine::Storage::ZipException);
    capture->Uninstall();
}

TEST(BlueprintConfig, AddressAndArchivePathComeFromTheSettings) {
    Blueprints::BlueprintConfig config;
    config.persistentDataPath = "/data";
    config.blueprintServiceAddress = "https://tables.example.org/";
    config.currentBlueprintVersion = "1.2";
    // With no address template set, the default path is appended to the service address, whose
    // trailing slash is not doubled.
    EXPECT_EQ(config.FetchBlueprintUri(),
              "https://tables.example.org/api/v1/projects/marrowfen-development/blueprints/1.2/info");
    EXPECT_EQ(config.BlueprintZipFilepath(), "/data/Blueprints_v1.2.zip");

    // A template replaces the whole default address, and {0} stands for the version.
    config.fetchBlueprintUri = "http://other.example.org/info/{0}";
    EXPECT_EQ(config.FetchBlueprintUri(), "http://other.example.org/info/1.2");

    // The version becomes part of a file name, so one that would climb out of the data folder is
    // refused.
    config.currentBlueprintVersion = "../../etc";
    EXPECT_THROW(config.BlueprintZipFilepath(), Engine::ArgumentException);
}

}  // namespace
}  // namespace ArchiveAndConfigTest
