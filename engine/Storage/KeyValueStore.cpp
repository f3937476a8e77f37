/*
 * Keeps settings as strings and 32-bit integers in memory and writes them to one SQLite table when
 * saved. Opening loads the table into values_, and getters answer from there; setters change
 * values_ and note the key in dirty_, while DeleteAll sets clearAll_. Save turns those notes into
 * one transaction through Commit and drops them once it succeeds. When the database cannot be
 * opened for writing, db_ stays null and the store works from memory. After construction the
 * getters, setters and Save take mutex_; Commit expects its caller to hold it.
 */
#include "engine/Storage/KeyValueStore.hpp"

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Storage/Paths.hpp"

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

enum Kind : int { KindText = 0, KindInt = 1 };

// The value column has no declared type, so SQLite keeps what was bound: the text "007" stays text
// and is not turned into 7. IF NOT EXISTS lets the same statement run on each open.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

bool IsDamaged(int code) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xFF gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Runs a statement to its end; the SQLite result code.
int StepToEnd(sqlite3_stmt* statement) {
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // The result is already held in code, so the reset cannot hide it. Clearing the bindings drops
    // the pointers bound with SQLITE_STATIC and leaves the statement ready for the next key.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Binds without copying: the key's bytes must stay put until the statement has been stepped. Both
// prepared statements that take a key have it as parameter 1.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

struct DefaultStore {
    std::mutex Mutex;
    KeyValueStore* Store = nullptr;  // kept until reset; never destroyed at exit
    // Outlives ResetDefaultForTests, so a store made again afterwards does not register a second
    // shutdown step.
    bool QuitStepAdded = false;
};

DefaultStore& DefaultState() {
    static DefaultStore state;
    return state;
}

// Whether the database has the store's table (a new, empty file has none).
bool HasTable(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'", -1, &raw,
                           nullptr) != SQLITE_OK)
        return true;  // the read that follows reports the reason
    std::unique_ptr<sqlite3_stmt, StatementDeleter> query(raw);
    return sqlite3_step(query.get()) == SQLITE_ROW;
}

// The file as an SQLite URI that reads it as it stands, without any journal
// file beside it.
std::string ImmutableUri(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    std::string uri = "file:";
    for (const char c : (error ? file : absolute).string()) {
        // These three characters have a meaning in a URI and would cut or change the path:
        // "a#b.db" becomes "a%23b.db".
        if (c == '%' || c == '?' || c == '#') {
            constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += Hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
    Open();
}

KeyValueStore::~KeyValueStore() {
    // Saving needs the prepared statements, so it comes before they are finalized.
    Save();
    CloseDatabase();
}

KeyValueStore& KeyValueStore::Default() {
    DefaultStore& state = DefaultState();
    std::lock_guard lock(state.Mutex);
    if (state.Store == nullptr) {
        state.Store = new KeyValueStore(Paths::DataFolder() / DefaultFileName);
        if (!state.QuitStepAdded) {
            state.QuitStepAdded = true;
            PlayerLoop::Main().AddShutdownStep(ShutdownStage::Final, "KeyValueStore.Save", [] {
                // The step looks the store up when it runs instead of capturing it, since a reset
                // may have deleted or replaced the one that was current when the step was added.
                DefaultStore& current = DefaultState();
                std::lock_guard quitLock(current.Mutex);
                if (current.Store != nullptr) current.Store->OnApplicationQuit();
            });
        }
    }
    return *state.Store;
}

void KeyValueStore::ResetDefaultForTests() {
    DefaultStore& state = DefaultState();
    std::lock_guard lock(state.Mutex);
    delete std::exchange(state.Store, nullptr);
}

// Tries the file for reading and writing first. A damaged file is moved aside and the open is
// tried once more on a fresh one; other failures of that first try fall back to loading without
// writing. A failure is logged, and the store goes on in memory.
void KeyValueStore::Open() {
    std::error_code folderError;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), folderError);
    if (folderError) {
        ReportOpenFailure("cannot create its folder: " + folderError.message());
        return;
    }
    std::string error;
    const int code = TryOpen(error);
    if (code == SQLITE_OK) return;
    CloseDatabase();
    values_.clear();
    if (!IsDamaged(code)) {
        // A file that can be read but not written still holds the player's
        // progress: it is loaded, and what changes stays in memory.
        std::string readError;
        if (LoadReadOnly(readError)) {
            Console::LogError("KeyValueStore: '" + file_.string() + "' can be read but not written (" + error +
                              "); its values are loaded and changes are kept in memory only");
            return;
        }
        ReportOpenFailure(error);
        return;
    }
    std::string aside;
    if (!MoveAside(aside)) {
        ReportOpenFailure("the file is damaged (" + error + ") and cannot be moved aside");
        return;
    }
    Console::LogError("KeyValueStore: '" + file_.string() + "' is damaged (" + error + "); moved it to '" +
                      aside + "' and started a fresh store");
    std::string retryError;
    if (TryOpen(retryError) != SQLITE_OK) {
        CloseDatabase();
        values_.clear();
        ReportOpenFailure(retryError);
    }
}

// On failure db_ and the statements stay as far as they got, and Open cleans up through
// CloseDatabase. The error text is copied here because it belongs to the handle.
int KeyValueStore::TryOpen(std::string& error) {
    int code = sqlite3_open_v2(file_.c_str(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The most precise code there is (the extended one when the handle has it).
    auto fail = [&](int result) {
        error = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : result;
        return extended != SQLITE_OK ? extended : result != SQLITE_OK ? result : SQLITE_ERROR;
    };
    if (code != SQLITE_OK) return fail(code);
    // SQLite falls back to a read-only handle when the file may not be written, and still reports
    // success. Caught here, that case leads Open to LoadReadOnly.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return SQLITE_READONLY;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    // FULL makes every commit durable; WAL keeps a commit to one sync.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", Schema}) {
        code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    const auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    };
    if ((code = prepare("INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", &upsert_)) !=
            SQLITE_OK ||
        (code = prepare("DELETE FROM kv WHERE key = ?1", &delete_)) != SQLITE_OK ||
        (code = prepare("DELETE FROM kv", &deleteAll_)) != SQLITE_OK) {
        return fail(code);
    }

    // Every value is loaded now: reads never touch the file, and reading every
    // page checks the whole table for damage up front.
    if ((code = LoadValues(db_)) != SQLITE_OK) return fail(code);
    return SQLITE_OK;
}

int KeyValueStore::LoadValues(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM kv", -1, &raw, nullptr);
    if (code != SQLITE_OK) return code;
    std::unique_ptr<sqlite3_stmt, StatementDeleter> select(raw);
    values_.clear();
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        // The text is fetched before its length, so that the length counts the UTF-8 form; passing
        // the length keeps any NUL bytes inside the key.
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        if (sqlite3_column_int(select.get(), 1) == KindInt) {
            const sqlite3_int64 number = sqlite3_column_int64(select.get(), 2);
            // A number outside the 32-bit range is skipped, not truncated: 3000000000 is above
            // 2147483647, so its key reads as absent.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max())
                continue;
            values_.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            values_.insert_or_assign(
                std::move(key), std::string(text != nullptr ? text : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2))));
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool KeyValueStore::LoadReadOnly(std::string& error) {
    std::error_code missing;
    if (!fs::is_regular_file(file_, missing)) return false;
    // A plain read-only open shares the journal's index with writers; where
    // not even that file can be made (a read-only folder), the file is read
    // as it stands.
    for (const bool immutable : {false, true}) {
        sqlite3* db = nullptr;
        const std::string name = immutable ? ImmutableUri(file_) : file_.string();
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | (immutable ? SQLITE_OPEN_URI : 0);
        int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            code = HasTable(db) ? LoadValues(db) : SQLITE_OK;
        }
        if (code != SQLITE_OK) error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // Closed on each round, even after a failed open, since SQLite usually hands back a handle
        // then too. The message above is copied first because it goes with the handle.
        sqlite3_close_v2(db);
        if (code == SQLITE_OK) return true;
        values_.clear();
        if (IsDamaged(code)) return false;
    }
    return false;
}

// Finalizing null does nothing and the pointers are nulled, so this may run after a partial open
// and more than once. With db_ null, Save returns false and IsPersistent answers false.
void KeyValueStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) sqlite3_close_v2(std::exchange(db_, nullptr));
}

bool KeyValueStore::MoveAside(std::string& aside) {
    std::error_code error;
    // Tries .corrupt, then .corrupt-2 up to .corrupt-999, and takes the first name that is free,
    // so damaged files kept earlier are not overwritten.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string suffix = attempt == 1 ? ".corrupt" : ".corrupt-" + std::to_string(attempt);
        const fs::path target = file_.string() + suffix;
        if (fs::exists(target, error) || fs::exists(target.string() + "-wal", error)) continue;
        fs::rename(file_, target, error);
        if (error) return false;
        // The journal files belong to the damaged file: they go with it.
        for (const char* companion : {"-wal", "-shm"}) {
            const fs::path from = file_.string() + companion;
            if (fs::exists(from, error)) fs::rename(from, target.string() + companion, error);
        }
        aside = target.string();
        return true;
    }
    return false;
}

void KeyValueStore::ReportOpenFailure(const std::string& reason) {
    Console::LogError("KeyValueStore: cannot open '" + file_.string() + "': " + reason +
                      "; settings are kept in memory only and will not be saved");
}

// Notes just the key; Commit looks up the value when it runs. Setting a key to 1, then 2, then 3
// before a save therefore writes one row holding 3.
void KeyValueStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // A key that holds an integer gives the default, not its digits; GetInt treats a text the
        // same way.
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(defaultValue);
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* number = std::get_if<std::int32_t>(&it->second)) return *number;
    }
    return defaultValue;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // The key stays noted without a value, which Commit reads as a row to delete.
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // The earlier notes are covered by the full delete; keys set from here on are noted again and
    // written after it.
    dirty_.clear();
    clearAll_ = true;
}

bool KeyValueStore::IsPersistent() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

bool KeyValueStore::HasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return clearAll_ || !dirty_.empty();
}

bool KeyValueStore::Save() {
    std::lock_guard lock(mutex_);
    if (db_ == nullptr) return false;  // reported when opening failed
    if (!clearAll_ && dirty_.empty()) return true;
    std::string error;
    if (!Commit(error)) {
        Console::LogError("KeyValueStore: cannot save to '" + file_.string() + "': " + error +
                          "; the changes stay pending");
        return false;
    }
    // Cleared only after the commit, so the next save tries a failed one again in full.
    dirty_.clear();
    clearAll_ = false;
    return true;
}

bool KeyValueStore::Commit(std::string& error) {
    // IMMEDIATE takes the write lock at once, so a busy database shows up before any row is
    // touched.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The full delete must run before the rows: DeleteAll followed by setting "a" to 1 then leaves
    // just that row.
    if (code == SQLITE_OK && clearAll_) code = StepToEnd(deleteAll_);
    for (auto key = dirty_.begin(); code == SQLITE_OK && key != dirty_.end(); ++key) {
        const auto value = values_.find(*key);
        if (value == values_.end()) {
            BindKey(delete_, *key);
            code = StepToEnd(delete_);
            continue;
        }
        BindKey(upsert_, *key);
        if (const auto* text = std::get_if<std::string>(&value->second)) {
            sqlite3_bind_int(upsert_, 2, KindText);
            sqlite3_bind_text64(upsert_, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            sqlite3_bind_int(upsert_, 2, KindInt);
            sqlite3_bind_int(upsert_, 3, std::get<std::int32_t>(value->second));
        }
        code = StepToEnd(upsert_);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    // Read before the rollback, which would replace the message.
    error = sqlite3_errmsg(db_);
    // SQLite may have ended the transaction itself, or BEGIN may have failed; autocommit is then
    // on and there is nothing to roll back.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace Engine::Storage
