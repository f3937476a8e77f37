/*
 * Tests a key-value store kept in one file: values are visible at once in memory, reach the file
 * through Save or the quit step, and are read back by a second store opened on the same path.
 * Console output is captured wherever the number or text of error messages matters. Two tests fork
 * a child process, one to end without any cleanup and one to drop the right to write; the child's
 * exit status carries its result to the parent. The last test uses the shared default store and
 * must reset it, the paths and the player loop.
 */
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace KeyValueStoreTest {
namespace {

namespace Files = Engine::Storage::Files;
namespace fs = std::filesystem;
using Engine::Storage::KeyValueStore;

TEST(KeyValueStore, SavedValuesSurviveReopeningAndReadsSeeWritesAtOnce) {
    TestSupport::TempFolder temp;
    const auto file = temp / "store/settings.sqlite";  // the folder is created
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("name", "Ada");
        store.SetInt("level", -42);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetString("name"), "Ada");  // before any Save
        EXPECT_EQ(store.GetInt("level"), -42);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    // The first store has gone out of scope, so these values can only come from the file.
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(store.GetInt("level"), -42);
    EXPECT_FALSE(store.HasKey("gone"));
    // Defaults: absent, or a value of the other kind.
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    // "name" holds a text, so reading it as a number gives the default and no conversion is tried.
    EXPECT_EQ(store.GetInt("name"), 0);
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("level"), "");
    EXPECT_TRUE(store.HasKey("level"));

    store.SetInt("name", 3);  // a key changes kind
    store.DeleteAll();
    // Written after DeleteAll but before Save, so the store has to keep the order of the changes:
    // the clearing must not take this value with it.
    store.SetString("after", "clear");
    EXPECT_FALSE(store.HasKey("level"));
    store.Save();
    // The earlier store is still alive here, so this one sees what Save wrote and nothing that a
    // destructor might add.
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("name"));
    EXPECT_FALSE(reopened.HasKey("level"));
    EXPECT_EQ(reopened.GetString("after"), "clear");
}

TEST(KeyValueStore, ACrashLosesOnlyWhatWasNotSaved) {
    TestSupport::TempFolder temp;
    const auto file = temp / "settings.sqlite";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Test failures recorded in the child would be lost to the parent, so the child reports
    // through its exit code: 0 when it saw its own unsaved count of 2, otherwise 1.
    if (child == 0) {
        // The crashing process: no destructor, no quit step runs.
        auto* store = new KeyValueStore(file);
        store->SetString("saved", "yes");
        store->SetInt("count", 1);
        // This is the line between kept and lost: count is 1 in the file, while the 2 set below
        // exists only in the child's memory, so the parent must read 1.
        store->Save();
        store->SetInt("count", 2);
        store->SetString("unsaved", "lost");
        ::_exit(store->GetInt("count") == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Installed before the file is opened again, because opening after the crash must not log
    // anything.
    auto capture = Engine::ConsoleCapture::Install();
    KeyValueStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("saved"), "yes");
    EXPECT_EQ(store.GetInt("count"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_TRUE(capture->Records().empty());
}

TEST(KeyValueStore, KeysAndValuesAreDataNotSql) {
    TestSupport::TempFolder temp;
    const auto file = temp / "settings.sqlite";
    // The quote and bracket would end an SQL literal if the key were pasted into a statement; "%"
    // and "_" are the wildcards of LIKE and must match only themselves.
    const std::string key = "x'); DROP TABLE kv; --\"\\ %_";
    const std::string value = "'; DELETE FROM kv WHERE '1'='1";
    const std::string withNul("a\0b", 3);
    {
        KeyValueStore store(file);
        store.SetString("other", "kept");
        store.SetString(key, value);
        store.SetString(withNul, withNul);
        store.Save();
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString(key), value);
    EXPECT_EQ(store.GetString(withNul), withNul);
    // Had the key been cut at its NUL byte, it would have been stored as "a".
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("other"), "kept");
}

TEST(KeyValueStore, ADamagedFileIsMovedAsideAndAFreshStoreUsed) {
    TestSupport::TempFolder temp;
    const auto file = temp / "settings.sqlite";
    // A SQLite database begins with a fixed header text, which this run of one repeated byte does
    // not have.
    const std::string garbage(8192, '\x5A');
    Files::WriteAllText(file, garbage);
    auto capture = Engine::ConsoleCapture::Install();
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("fresh", "start");
        EXPECT_TRUE(store.Save());
    }
    // One message must cover the whole incident; it has to name both the damage and the place the
    // old file was moved to.
    const auto errors = capture->Messages(Engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is damaged"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("settings.sqlite.corrupt"), std::string::npos) << errors[0];
    EXPECT_EQ(Files::ReadAllText(temp / "settings.sqlite.corrupt"), garbage);  // kept, byte for byte
    EXPECT_EQ(KeyValueStore(file).GetString("fresh"), "start");
}

TEST(KeyValueStore, AStoreThatCannotOpenIsReportedOnceAndWorksFromMemory) {
    TestSupport::TempFolder temp;
    // An ordinary file stands where the store needs a folder, so the folder cannot be created,
    // even when the test runs as root.
    Files::WriteAllText(temp / "not-a-folder", "");
    auto capture = Engine::ConsoleCapture::Install();
    KeyValueStore store(temp / "not-a-folder/settings.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_FALSE(store.Save());
    // The second failing Save still returns false, but the count of 1 below shows that it adds no
    // further message.
    EXPECT_FALSE(store.Save());
    const auto errors = capture->Messages(Engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open"), std::string::npos) << errors[0];
}

// Runs check in a child process that cannot write the file (as a user other
// than root, which writes anything); true when every expectation there held.
template <class Check>
bool AsReader(Check check) {
    // The check runs in a child because giving up root cannot be undone, and the rest of the test
    // needs the old rights to restore permissions and clean up.
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The groups go first and the user last, since a process that has left root may no longer
        // change its groups. If any step fails, the child exits with 2 and the caller gets false,
        // so the check never runs with root's rights.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        // An ASSERT that fails inside check only returns from check; HasFailure then still turns
        // it into exit code 1.
        check();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // A child killed by a signal has no exit status of its own and counts as a failure too.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(KeyValueStore, AFileThatCanOnlyBeReadIsLoadedAndChangesStayInMemory) {
    // The folder writable (the journal's index can be made beside the file)
    // and not (the file is read as it stands).
    for (const auto folderMode : {fs::perms::all, fs::perms::owner_read | fs::perms::owner_exec |
                                                      fs::perms::group_read | fs::perms::group_exec |
                                                      fs::perms::others_read | fs::perms::others_exec}) {
        TestSupport::TempFolder temp;
        const auto file = temp / "settings.sqlite";
        {
            KeyValueStore store(file);
            store.SetString("LD-LevelData", "{\"CurrentLevel\":7}");
            store.SetInt("coins", 250);
            ASSERT_TRUE(store.Save());
        }
        // Taken once the writing store is closed, so the comparison at the end covers the finished
        // file.
        const std::string bytes = Files::ReadAllText(file);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // mkdtemp creates a folder only its owner may enter. Both modes let other users list and
        // enter it, which the child needs after changing its user.
        fs::permissions(temp.Path(), folderMode);

        EXPECT_TRUE(AsReader([&] {
            auto capture = Engine::ConsoleCapture::Install();
            KeyValueStore store(file);
            // Not persistent does not mean empty here: the saved values are loaded, and only
            // writing back is ruled out.
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetString("LD-LevelData"), "{\"CurrentLevel\":7}");
            EXPECT_EQ(store.GetInt("coins"), 250);
            store.SetInt("coins", 300);
            EXPECT_EQ(store.GetInt("coins"), 300);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save());
            const auto errors = capture->Messages(Engine::ConsoleLevel::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("can be read but not written"), std::string::npos) << errors[0];
        }));
        // The owner needs write permission on the folder again, or TempFolder could not delete
        // what is inside.
        fs::permissions(temp.Path(), fs::perms::owner_all);
        EXPECT_EQ(Files::ReadAllText(file), bytes);  // untouched
    }
}

TEST(KeyValueStore, TheDefaultStoreLivesInTheDataFolderAndSavesOnQuit) {
    TestSupport::TempFolder temp;
    Engine::Storage::Paths::SetDataFolder(temp / "data");
    // The order matters: the data folder is set first, then the default store is dropped, so that
    // the next call to Default opens its file in the new folder.
    KeyValueStore::ResetDefaultForTests();  // opened again in this data folder
    KeyValueStore::Default().SetString("LD-LevelData", "{}");
    // No Save is called in this test, so the value can only reach the file through what Shutdown
    // runs.
    Engine::PlayerLoop::Main().Shutdown();
    EXPECT_EQ(KeyValueStore(temp / "data/settings.sqlite").GetString("LD-LevelData"), "{}");
    // Undoes the shared state, so later tests do not meet a default store or a data folder inside
    // a temporary folder that has been deleted.
    KeyValueStore::ResetDefaultForTests();
    Engine::Storage::Paths::ResetForTests();
    Engine::PlayerLoop::Main().Reset();
}

}  // namespace
}  // namespace KeyValueStoreTest
