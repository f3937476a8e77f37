#pragma once
// The persistent settings store: string and 32-bit integer values under text
// keys, in one SQLite file.
//
// Writes are kept in memory and readable at once; Save() commits all of them
// in one transaction. So a crash loses at most what was written since the last
// Save, and the file always holds the state of some Save, never half of one.
// The default store also saves when the application quits (the player loop's
// final shutdown step calls OnApplicationQuit).
//
// A store that cannot be opened (unwritable folder, locked or unreadable file)
// is reported once on the console and works from memory only. A file that can
// be read but not written is loaded, reported once, and changes stay in
// memory. A damaged file
// is moved aside (renamed with a ".corrupt" suffix, never deleted) and a fresh
// store is started in its place. Safe to use from any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Storage {

class KeyValueStore {
public:
    static constexpr std::string_view DefaultFileName = "settings.sqlite";

    // Opens (or creates, with its folder) the store in this file.
    explicit KeyValueStore(std::filesystem::path file);
    // Saves what is pending, then closes.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The process-wide store in Paths::DataFolder(), opened on first use.
    static KeyValueStore& Default();
    // Saves and closes the default store; the next Default() opens it again in
    // the data folder of that moment. References to the old one dangle.
    static void ResetDefaultForTests();

    void SetString(std::string_view key, std::string_view value);
    // The text under key; defaultValue when absent or holding an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    // The integer under key; defaultValue when absent or holding a text.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // A value of either kind is there.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last Save in one transaction. True when
    // the file now holds everything; false when the store is memory-only or
    // the commit failed (logged; the changes stay pending for the next Save).
    bool Save();
    // What the application calls when it quits: a last Save.
    void OnApplicationQuit() { Save(); }

    // False when the store lives in memory only: it could not be opened, or
    // its file can only be read.
    bool IsPersistent() const;
    bool HasUnsavedChanges() const;
    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<std::string, std::int32_t>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

    void Open();
    // One attempt: the SQLite error code on failure (0 on success).
    int TryOpen(std::string& error);
    void CloseDatabase();
    // Reads every row of db into values_; the SQLite result code.
    int LoadValues(sqlite3* db);
    // Loads the values of a file that cannot be opened for writing.
    bool LoadReadOnly(std::string& error);
    bool MoveAside(std::string& aside);
    void ReportOpenFailure(const std::string& reason);
    void Set(std::string_view key, Value value);
    bool Commit(std::string& error);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    KeyMap<Value> values_;  // the current state: what is on disk plus what is pending
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;  // keys changed since the last Save
    bool clearAll_ = false;                                            // DeleteAll since the last Save
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace Engine::Storage
