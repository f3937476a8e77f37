/*
 * Builds real zip files with libzip, damages some of them byte by byte, and checks what ZipArchive
 * lists, reads, extracts and refuses. MakeZip writes the input, ErrorOf turns an expected
 * ZipException into its error value, and PointAllEntriesAtTheFirst rewrites a finished file so
 * that its entries overlap. Limits are tested at two levels, per entry and for all reads of one
 * archive object together. The MD5 digests of texts and files are tested at the end.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Md5.hpp"
#include "engine/Storage/ZipArchive.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace ZipArchiveTest {
namespace {

namespace Files = Engine::Storage::Files;
namespace Md5 = Engine::Storage::Md5;
using Engine::Storage::ZipArchive;
using Engine::Storage::ZipError;
using Engine::Storage::ZipException;

// Writes a real archive with libzip; entries are stored uncompressed so a test
// can find and damage their bytes.
void MakeZip(const std::filesystem::path& path,
             const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // A name ending in "/" becomes a folder entry; its content is ignored.
        if (!name.empty() && name.back() == '/') {
            ASSERT_GE(zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // libzip keeps only a pointer to the content, and the final 0 tells it not to free that
        // memory. The data is read in zip_close, so entries must stay alive until then, which the
        // caller's reference ensures.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << name;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // Nothing is complete on disk before this call, so its result has to be checked like the
    // others.
    ASSERT_EQ(zip_close(archive), 0);
}

// Returns the error carried by the ZipException that action throws. When nothing is thrown, a
// failure is recorded before Closed is returned, so a test that expects Closed cannot pass by
// accident.
ZipError ErrorOf(auto&& action) {
    try {
        action();
    } catch (const ZipException& e) {
        return e.Error();
    }
    ADD_FAILURE() << "no ZipException";
    return ZipError::Closed;
}

TEST(ZipArchive, ListsReadsAndExtractsByBareFileNameOnly) {
    TestSupport::TempFolder temp;
    const auto zipPath = temp / "Blueprints.zip";
    MakeZip(zipPath, {{"Tables/", ""},
                      {"Tables/Levels.csv", "Id,Name\n1,First\n"},
                      {"Items.csv", "Id\n7\n"},
                      {"../evil.csv", "owned"},
                      {"/absolute.csv", "owned"},
                      {"Other/Items.csv", "second Items.csv"},
                      {"readme.txt", "not a table"}});
    ZipArchive archive(zipPath);
    std::vector<std::string> paths;
    // Listing shows every entry in archive order, including the folder and the names that
    // extraction will refuse.
    for (const auto& entry : archive.Entries()) paths.push_back(entry.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Tables/", "Tables/Levels.csv", "Items.csv", "../evil.csv",
                                               "/absolute.csv", "Other/Items.csv", "readme.txt"}));

    const auto* levels = archive.Find("Tables/Levels.csv");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->FileName(), "Levels.csv");
    EXPECT_EQ(archive.ReadText(*levels), "Id,Name\n1,First\n");
    // The entry is 16 bytes long, so a limit of 4 must be refused.
    EXPECT_EQ(ErrorOf([&] { archive.ReadText(*levels, 4); }), ZipError::EntryTooLarge);

    auto capture = Engine::ConsoleCapture::Install();
    const auto out = temp / "out";
    Files::CreateDirectories(out);
    // The filter leaves out the folder and readme.txt. They count as neither extracted nor
    // refused, so they appear in neither list.
    const auto result =
        archive.ExtractTo(out, [](const auto& entry) { return entry.Path.ends_with(".csv"); });
    // Only the last part of each path is used: "Tables/Levels.csv" lands directly in out.
    EXPECT_EQ(result.Extracted, (std::vector<std::filesystem::path>{out / "Levels.csv", out / "Items.csv"}));
    EXPECT_EQ(Files::ReadAllText(out / "Items.csv"), "Id\n7\n");
    std::vector<std::string> refused;
    for (const auto& refusal : result.Refused) refused.push_back(refusal.EntryPath + ": " + refusal.Reason);
    // With folders dropped, two entries compete for "Items.csv". The first in archive order wins,
    // and the later one is refused and does not overwrite it.
    EXPECT_EQ(refused,
              (std::vector<std::string>{
                  "../evil.csv: the path climbs out of its folder", "/absolute.csv: the path is absolute",
                  "Other/Items.csv: another entry already has the file name 'Items.csv'"}));
    EXPECT_EQ(capture->Messages(Engine::ConsoleLevel::Error).size(), 3u);
    EXPECT_TRUE(capture->Contains("Refused zip entry '../evil.csv'"));
    // "../evil.csv" must be written neither where its path points, beside out, nor inside out
    // under its bare name.
    EXPECT_FALSE(Files::Exists(temp / "evil.csv"));
    EXPECT_FALSE(Files::Exists(out / "evil.csv"));
    EXPECT_FALSE(Files::Exists(out / "absolute.csv"));

    archive.Close();
    // The list of entries can still be used after Close; only reading the data fails.
    EXPECT_EQ(ErrorOf([&] { archive.ReadText(archive.Entries()[1]); }), ZipError::Closed);
}

TEST(ZipArchive, ReportsMissingFilesNonArchivesAndDamagedEntriesDistinctly) {
    TestSupport::TempFolder temp;
    EXPECT_EQ(ErrorOf([&] { ZipArchive archive(temp / "missing.zip"); }), ZipError::CannotOpen);

    Files::WriteAllText(temp / "text.zip", std::string(4096, 'x'));
    EXPECT_EQ(ErrorOf([&] { ZipArchive archive(temp / "text.zip"); }), ZipError::NotAZip);

    // Flip one byte of a stored entry's data: its checksum no longer matches.
    const auto damaged = temp / "damaged.zip";
    const std::string content = "Id,Name\n1,a table row long enough to find\n";
    MakeZip(damaged, {{"Levels.csv", content}});
    auto bytes = Files::ReadAllBytes(damaged);
    const auto at = std::search(bytes.begin(), bytes.end(), content.begin(), content.end());
    ASSERT_NE(at, bytes.end());
    // The header line takes indexes 0 to 7, so index 10 is the "a" of "a table", which becomes
    // "A". The length stays the same, and only the checksum can reveal the change.
    at[10] ^= 0x20;
    Files::WriteAllBytes(damaged, bytes);
    // Opening still succeeds, because the damage lies in the entry's data; it is found when the
    // entry is read.
    ZipArchive archive(damaged);
    EXPECT_EQ(ErrorOf([&] { archive.ReadText(archive.Entries()[0]); }), ZipError::CorruptEntry);
}

// Points every central directory record after the first at the first entry's
// local header: a few kilobytes that would inflate to the first entry's size
// once per entry.
void PointAllEntriesAtTheFirst(const std::filesystem::path& path) {
    auto bytes = Files::ReadAllBytes(path);
    // These four bytes start each record of a zip file's central directory.
    const std::string central = "PK\x01\x02";
    std::size_t seen = 0;
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), central.begin(), central.end())) != bytes.end(); ++at) {
        // Bytes 42 to 45 of a record hold the offset of the entry's local header. Zero is where
        // MakeZip's first entry begins; the first record is skipped because it already points
        // there.
        if (seen++ > 0) std::fill(at + 42, at + 46, std::uint8_t{0});
    }
    // With a single record nothing would have been redirected, and the test using this file would
    // prove nothing.
    ASSERT_GT(seen, 1u);
    Files::WriteAllBytes(path, bytes);
}

TEST(ZipArchive, RefusesAnArchiveWhoseEntriesShareTheirData) {
    TestSupport::TempFolder temp;
    const auto path = temp / "bomb.zip";
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 10; i < 30; ++i) entries.emplace_back("t" + std::to_string(i) + ".csv", "Id\n1\n");
    MakeZip(path, entries);
    // The untouched archive opens, so the refusal below comes from the redirected records and not
    // from the twenty entries as such.
    ASSERT_NO_THROW(ZipArchive{path});
    PointAllEntriesAtTheFirst(path);
    try {
        ZipArchive archive(path);
        FAIL() << "opened";
    } catch (const ZipException& error) {
        EXPECT_EQ(error.Error(), ZipError::CorruptArchive);
        // The message has to name the first two entries that overlap, so the cause can be found in
        // the file.
        EXPECT_NE(std::string(error.what()).find("the entries 't10.csv' and 't11.csv' share their data"),
                  std::string::npos)
            << error.what();
    }
}

TEST(ZipArchive, AllReadsOfOneArchiveShareOneBudget) {
    TestSupport::TempFolder temp;
    const auto path = temp / "tables.zip";
    const std::string table(100, 't');
    MakeZip(path, {{"a.csv", table}, {"b.csv", table}, {"c.csv", table}});
    {
        // A comment after the directory does not hide it.
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), 0, &error);
        ASSERT_NE(archive, nullptr);
        ASSERT_EQ(zip_set_archive_comment(archive, "made by a test", 14), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    // The bound is 1200 MiB, 20 times 60 MiB; the default budget must stay below it.
    EXPECT_LT(ZipArchive::DefaultMaxTotalSize, 20 * 60ull * 1024 * 1024);

    // Each table is 100 bytes: two reads bring the total to 200, and a third would need 300 of the
    // 250 allowed.
    ZipArchive archive(path, 250);
    EXPECT_EQ(archive.ReadText(archive.Entries()[0]), table);
    EXPECT_EQ(archive.ReadText(archive.Entries()[1]), table);
    EXPECT_EQ(ErrorOf([&] { archive.ReadText(archive.Entries()[2]); }), ZipError::ArchiveTooLarge);
    // Reading one entry again spends the budget again.
    EXPECT_EQ(ErrorOf([&] { archive.ReadBytes(archive.Entries()[0]); }), ZipError::ArchiveTooLarge);

    // The budget belongs to the object and not to the file, so a new one starts with the full 250
    // bytes.
    ZipArchive extracting(path, 250);
    const auto out = temp / "out";
    Files::CreateDirectories(out);
    EXPECT_EQ(ErrorOf([&] { extracting.ExtractTo(out); }), ZipError::ArchiveTooLarge);
    // The entry that breaks the budget must not leave a file behind, not even a partial one.
    EXPECT_FALSE(Files::Exists(out / "c.csv"));
}

TEST(Md5, DigestsAreUpperCaseHexAndEmptyForUnreadableFiles) {
    EXPECT_EQ(Md5::OfText(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Md5::OfText("abc"), "900150983CD24FB0D6963F7D28E17F72");
    TestSupport::TempFolder temp;
    // Larger than one read chunk, so the file is hashed in pieces.
    const std::string big(200000, 'a');
    Files::WriteAllText(temp / "big.bin", big);
    // Hashing in pieces must give the same digest as hashing the whole text at once.
    EXPECT_EQ(Md5::OfFile(temp / "big.bin"), Md5::OfText(big));
    Files::WriteAllText(temp / "abc.txt", "abc");
    EXPECT_EQ(Md5::OfFile(temp / "abc.txt"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Md5::OfFile(temp / "missing"), "");
    // A folder is treated like a missing file: the result is an empty text and no exception.
    EXPECT_EQ(Md5::OfFile(temp.Path()), "");
}

}  // namespace
}  // namespace ZipArchiveTest
