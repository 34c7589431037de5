#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

// "VXMR": marks a file as this game's store, so another program's SQLite file is told apart
// from an empty one that this store may initialise.
constexpr int kApplicationId = 0x56584d52;
constexpr int kSchemaVersion = 1;

// The value column has no declared type, so SQLite keeps each value as the integer or text
// that was bound; the type of the stored value is the type of the key.
std::string CreateSchemaSql() {
    return "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
}

// Column 0 of the current row as text; "" for NULL (or when SQLite ran out of memory).
std::string ColumnString(sqlite3_stmt* statement) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A second instance of the game holding the write lock blocks us for at most this long (ms)
// before the write is reported as failed; the frame must not stall for longer.
constexpr int kBusyTimeoutMs = 200;

// SQLite names its side files by appending these to the database path.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
// The file beside the store whose lock marks the one store that may write it.
constexpr const char* kLockSuffix = ".lock";

PrefStore* current = nullptr;

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a statement when the call that stepped it returns, so no statement stays active: an
// active read would keep its read transaction, and with it an old WAL snapshot, open. Every
// call binds all parameters afresh, so the stale SQLITE_STATIC pointers are never read.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement;
};

std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// False only for a non-empty regular file that does not start with SQLite's magic string; a
// missing or empty file is a fresh store, and anything unreadable is left for SQLite to report.
bool HasSqliteHeader(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0 || error) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    char header[16] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// A URI that opens FILE read-only as immutable: SQLite then takes no locks and needs no side
// files. Characters with a meaning in URIs are escaped.
std::string ImmutableUri(const std::string& file) {
    std::string uri = "file:";
    for (unsigned char c : file) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

std::string Quoted(std::string_view key) {
    std::string text = "\"";
    text.append(key);
    text += '"';
    return text;
}

}  // namespace

PrefStore::~PrefStore() {
    if (current == this) current = nullptr;
    Close();
}

PrefStore& PrefStore::Current() {
    if (current) return *current;
    static PrefStore fallback;
    if (!fallback.IsOpen()) fallback.Open(":memory:");
    return fallback;
}

void PrefStore::SetCurrent(PrefStore* store) {
    current = store;
}

bool PrefStore::Open(const std::string& filePath) {
    Close();
    bool inMemory = filePath == ":memory:";
    if (!inMemory) {
        fs::path parent = fs::path(filePath).parent_path();
        std::error_code error;
        if (!parent.empty()) fs::create_directories(parent, error);
        if (error)
            return OpenForReading(
                filePath, "cannot create the folder " + parent.string() + ": " + error.message());
    }

    if (!inMemory && !TakeWriterLock(filePath))
        return OpenForReading(filePath, "another copy of the game has it open");

    std::string reason;
    Verdict verdict = TryOpen(filePath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    if (verdict == Verdict::Damaged && !inMemory) {
        if (!MoveAside(filePath, reason)) {
            // Nothing of a damaged file can be read; the session starts from nothing.
            memoryOnly = true;
            return false;
        }
        verdict = TryOpen(filePath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    }
    if (verdict != Verdict::Usable) {
        if (inMemory) {
            Log::Error("prefs: cannot open the preference store " + filePath + ": " + reason);
            return false;
        }
        return OpenForReading(filePath, reason);
    }
    path = filePath;
    // SQLite falls back to reading a file it may not write (a read-only file).
    if (sqlite3_db_readonly(db, "main") == 1) {
        readOnly = true;
        Log::Error("prefs: the preference store " + filePath +
                   " cannot be written; it is read as it is and nothing is saved this session");
    }
    return true;
}

bool PrefStore::TakeWriterLock(const std::string& filePath) {
    // flock belongs to this open of the lock file: a second store opened on the same file, in
    // this process or another, is refused, and the kernel lets go when the process ends.
    lockFd = ::open((filePath + kLockSuffix).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder where the lock cannot be made cannot take the store's writes either; the open
    // that follows finds that out and says so.
    if (lockFd < 0) return true;
    if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0) return true;
    ::close(lockFd);
    lockFd = -1;
    return false;
}

bool PrefStore::OpenForReading(const std::string& filePath, const std::string& writeReason) {
    std::string reason;
    // A store in WAL mode needs its -shm beside it even to be read; in a folder where that
    // cannot be made, an immutable read sees the file as it is (a clean close leaves no WAL).
    for (int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}) {
        if (TryOpen(filePath, flags, reason) != Verdict::Usable) continue;
        path = filePath;
        readOnly = true;
        Log::Error("prefs: cannot write the preference store " + filePath + " (" + writeReason +
                   "); it is read as it is and nothing is saved this session");
        return true;
    }
    memoryOnly = true;
    Log::Error("prefs: cannot open the preference store " + filePath + ": " + writeReason +
               "; progress is kept in memory only and nothing is saved this session");
    return false;
}

PrefStore::Verdict PrefStore::TryOpen(const std::string& filePath, int flags, std::string& reason) {
    const bool readOnlyConnection = (flags & SQLITE_OPEN_READONLY) != 0;
    // A file that is not SQLite at all is recognised before SQLite opens it: SQLite would
    // otherwise take a -wal beside it as its own, rewrite the -shm and delete both on close.
    if (filePath != ":memory:" && !HasSqliteHeader(filePath)) {
        reason = "not a SQLite file";
        return Verdict::Damaged;
    }
    std::string name = filePath;
    if (flags & SQLITE_OPEN_URI) name = ImmutableUri(filePath);
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        CloseConnection();
        return IsDamageCode(rc) ? Verdict::Damaged : Verdict::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    // Until the file is known to be a store, closing must neither checkpoint a WAL into it nor
    // delete that WAL: both belong to the copy that is moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    Verdict verdict = CheckFile(readOnlyConnection, reason);
    if (verdict != Verdict::Usable) {
        CloseConnection();
        return verdict;
    }
    // WAL with synchronous=NORMAL: a commit appends its pages to the -wal file with write() and
    // no fsync, so once Save returns the data is in the kernel's cache and survives a crash or
    // kill of the process; only a power loss or kernel crash can drop the last few commits, and
    // even then the checksummed WAL never leaves a torn store. The game saves on every change,
    // often several times a frame, so the fsync per Save of synchronous=FULL is not affordable:
    // measured on the development machine, SetInt + Save takes about 30 us with these settings
    // against 230 us with FULL and 1 ms with a rollback journal, and a phone's flash syncs far
    // slower. The fsync still happens when SQLite checkpoints the WAL into the main file (about
    // every 1000 pages, and at Close). Normal (shared) locking keeps the file readable by a second
    // connection, as tools and tests do, at the price of a few microseconds of locking per read.
    // An in-memory store has no journal to choose.
    if (filePath != ":memory:" && !readOnlyConnection) {
        sqlite3_stmt* statement = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &statement, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        std::string mode = rc == SQLITE_ROW ? ColumnString(statement) : "";
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW) {
            reason = sqlite3_errmsg(db);
            verdict = IsDamageCode(rc) ? Verdict::Damaged : Verdict::Failed;
            CloseConnection();
            return verdict;
        }
        // Some file systems cannot map the -shm file; the store still works with a rollback
        // journal, only Save is slower.
        if (mode != "wal")
            Log::Warning("prefs: " + filePath + " stays in journal mode " + mode +
                         " (write-ahead log not available)");
        if (!Execute("PRAGMA synchronous = NORMAL", reason)) {
            CloseConnection();
            return Verdict::Failed;
        }
    }

    if (!PrepareStatements(reason)) {
        CloseConnection();
        return Verdict::Failed;
    }
    // A valid store folds its WAL back into the main file when the last connection closes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Verdict::Usable;
}

PrefStore::Verdict PrefStore::CheckFile(bool readOnlyConnection, std::string& reason) {
    // Reading the integrity check also reads the header, so a file that is not SQLite at all
    // fails here with SQLITE_NOTADB.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::string check = rc == SQLITE_ROW ? ColumnString(statement) : "";
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) {
        reason = sqlite3_errmsg(db);
        return IsDamageCode(rc) ? Verdict::Damaged : Verdict::Failed;
    }
    if (check != "ok") {
        // SQLite reports one problem a line; the log line must stay one line.
        for (char& c : check)
            if (c == '\n') c = ' ';
        reason = "integrity check: " + check;
        return Verdict::Damaged;
    }

    auto readInt = [this](const char* sql, int& value) {
        sqlite3_stmt* s = nullptr;
        int code = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (code == SQLITE_OK) code = sqlite3_step(s);
        if (code == SQLITE_ROW) value = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return code == SQLITE_ROW;
    };
    int applicationId = 0;
    int version = 0;
    int objects = 0;
    if (!readInt("PRAGMA application_id", applicationId) ||
        !readInt("PRAGMA user_version", version) ||
        !readInt("SELECT count(*) FROM sqlite_schema", objects)) {
        reason = sqlite3_errmsg(db);
        return IsDamageCode(sqlite3_errcode(db)) ? Verdict::Damaged : Verdict::Failed;
    }

    if (applicationId == 0 && version == 0 && objects == 0) {
        if (readOnlyConnection) {
            reason = "an empty file that cannot be made a store";
            return Verdict::Failed;
        }
        if (!Execute("BEGIN IMMEDIATE", reason)) return Verdict::Failed;
        if (!Execute(CreateSchemaSql().c_str(), reason)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return Verdict::Failed;
        }
        return Execute("COMMIT", reason) ? Verdict::Usable : Verdict::Failed;
    }
    if (applicationId != kApplicationId) {
        reason = "a SQLite database of another application (application id " +
                 std::to_string(applicationId) + ", " + std::to_string(objects) +
                 " tables and indexes)";
        return Verdict::Damaged;
    }
    if (version != kSchemaVersion) {
        reason = "unknown store version " + std::to_string(version);
        return Verdict::Damaged;
    }

    // Exactly the one table with the two columns this code binds, key first and primary.
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                            &statement, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        columns.push_back(ColumnString(statement));
        if (columns.size() == 1) keyIsPrimary = sqlite3_column_int(statement, 1) == 1;
    }
    sqlite3_finalize(statement);
    if (objects != 1 || columns != std::vector<std::string>{"key", "value"} || !keyIsPrimary) {
        reason = "unexpected tables (" + std::to_string(objects) +
                 " tables and indexes; columns of prefs:";
        for (const std::string& column : columns) reason += " " + column;
        reason += columns.empty() ? " none)" : ")";
        return Verdict::Damaged;
    }
    return Verdict::Usable;
}

bool PrefStore::PrepareStatements(std::string& reason) {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&selectStmt, "SELECT value FROM prefs WHERE key = ?1"},
        {&upsertStmt, "INSERT OR REPLACE INTO prefs(key, value) VALUES (?1, ?2)"},
        {&deleteStmt, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStmt, "DELETE FROM prefs"},
        // IMMEDIATE takes the write lock up front, so a second process cannot make a later
        // write of this transaction fail half-way.
        {&beginStmt, "BEGIN IMMEDIATE"},
        {&commitStmt, "COMMIT"},
        {&rollbackStmt, "ROLLBACK"},
    };
    for (const Entry& entry : entries) {
        if (sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement,
                               nullptr) != SQLITE_OK) {
            reason = std::string("preparing \"") + entry.sql + "\": " + sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

bool PrefStore::Execute(const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    reason = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool PrefStore::MoveAside(const std::string& filePath, const std::string& reason) {
    std::string base = filePath + ".damaged-" + LocalTimeStamp();
    // Two damaged files within one second must not overwrite each other.
    std::string target = base;
    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        for (const char* suffix : kSideSuffixes)
            if (Exists(name + suffix)) return true;
        return false;
    };
    for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code error;
    fs::rename(filePath, target, error);
    if (error) {
        Log::Error("prefs: " + filePath +
                   " is not a valid preference store and cannot be moved to " + target + ": " +
                   error.message());
        return false;
    }
    // A WAL may hold the latest commits of the damaged file; it travels with it under the name
    // SQLite expects, so the copy can still be opened and read.
    std::string sides;
    for (const char* suffix : kSideSuffixes) {
        if (!Exists(filePath + suffix)) continue;
        fs::rename(filePath + suffix, target + suffix, error);
        if (error) {
            Log::Error("prefs: cannot move " + filePath + suffix + " to " + target + suffix + ": " +
                       error.message());
            return false;
        }
        sides += sides.empty() ? " with its " : " and ";
        sides += suffix;
    }
    Log::Warning("prefs: " + filePath + " is not a valid preference store (" + reason +
                 "); moved it" + sides + " to " + target + " and started a fresh store");
    return true;
}

void PrefStore::Close() {
    if (db) SaveNow();
    CloseConnection();
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
    path.clear();
    pending.clear();
    read.clear();
    pendingDeleteAll = false;
    readOnly = memoryOnly = lastSaveFailed = false;
}

void PrefStore::CloseConnection() {
    for (sqlite3_stmt** statement : {&selectStmt, &upsertStmt, &deleteStmt, &deleteAllStmt,
                                     &beginStmt, &commitStmt, &rollbackStmt}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // All statements are finalised, so this cannot be refused; an unsaved transaction (only
    // after a failed Save) is rolled back.
    sqlite3_close(db);
    db = nullptr;
}

std::optional<int> PrefStore::FindInt(std::string_view key) const {
    const Pending* p = FindPending(key);
    if (!p) p = FindSaved(key);
    if (!p || p->kind != Pending::Kind::Int) return std::nullopt;
    return p->number;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Pending* p = FindPending(key);
    if (!p) p = FindSaved(key);
    if (!p || p->kind != Pending::Kind::Text) return std::string(defaultValue);
    return p->text;
}

bool PrefStore::HasKey(std::string_view key) const {
    const Pending* p = FindPending(key);
    if (!p) p = FindSaved(key);
    return p && p->kind != Pending::Kind::Deleted;
}

const PrefStore::Pending* PrefStore::FindSaved(std::string_view key) const {
    if (auto found = read.find(key); found != read.end()) return &found->second;
    if (!db) return nullptr;
    Pending value;
    BindText(selectStmt, 1, key);
    int rc = sqlite3_step(selectStmt);
    if (rc == SQLITE_ROW) {
        ResetOnExit reset(selectStmt);
        switch (sqlite3_column_type(selectStmt, 0)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(selectStmt, 0);
                if (number < INT_MIN || number > INT_MAX) {
                    value.kind = Pending::Kind::Other;
                } else {
                    value.kind = Pending::Kind::Int;
                    value.number = int(number);
                }
                break;
            }
            case SQLITE_TEXT: {
                value.kind = Pending::Kind::Text;
                const unsigned char* text = sqlite3_column_text(selectStmt, 0);
                int size = sqlite3_column_bytes(selectStmt, 0);
                value.text.assign(reinterpret_cast<const char*>(text), size_t(size));
                break;
            }
            default:
                value.kind = Pending::Kind::Other;
                break;
        }
    } else {
        sqlite3_reset(selectStmt);
        if (rc != SQLITE_DONE) {
            LogFailure("read", key);
            return nullptr;  // not kept: the next read asks again
        }
    }
    return &read.emplace(std::string(key), std::move(value)).first->second;
}

const PrefStore::Pending* PrefStore::FindPending(std::string_view key) const {
    auto found = pending.find(key);
    if (found != pending.end()) return &found->second;
    static const Pending deleted;
    return pendingDeleteAll ? &deleted : nullptr;
}

void PrefStore::SetInt(std::string_view key, int value) {
    if (!CanWrite("SetInt", key)) return;
    Pending& p = pending[std::string(key)];
    p.kind = Pending::Kind::Int;
    p.number = value;
    p.text.clear();
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    if (!CanWrite("SetString", key)) return;
    Pending& p = pending[std::string(key)];
    p.kind = Pending::Kind::Text;
    p.text.assign(value);
}

void PrefStore::DeleteKey(std::string_view key) {
    if (!CanWrite("DeleteKey", key)) return;
    pending[std::string(key)] = Pending{};
}

void PrefStore::DeleteAll() {
    if (!CanWrite("DeleteAll", {})) return;
    pending.clear();
    pendingDeleteAll = true;
}

bool (*PrefStore::commitGate)() = nullptr;

bool PrefStore::Save() {
    if (groupDepth > 0) return true;
    return SaveNow();
}

bool PrefStore::EndGroup() {
    if (groupDepth > 0) --groupDepth;
    return Save();
}

bool PrefStore::SaveNow() {
    if (pending.empty() && !pendingDeleteAll) return true;
    // Read-only and memory-only stores said so at Open; their writes stay in memory.
    if (!db || readOnly) return false;
    std::string reason;
    if (Commit(reason)) {
        // The file now holds what was pending; reads keep seeing it without asking.
        if (pendingDeleteAll) read.clear();
        for (auto& [key, value] : pending) read[key] = std::move(value);
        pending.clear();
        pendingDeleteAll = false;
        if (lastSaveFailed) {
            lastSaveFailed = false;
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            Log::Info("prefs: saved to " + path + " again; the progress kept in memory is saved");
        }
        return true;
    }
    if (!lastSaveFailed) {
        lastSaveFailed = true;
        // A lock held by another process is waited for once; later attempts must not stall
        // every frame that writes.
        sqlite3_busy_timeout(db, 0);
        Log::Error("prefs: Save in " + path + " failed: " + reason +
                   "; progress is kept in memory and saved as soon as the store can be written");
    }
    return false;
}

bool PrefStore::Commit(std::string& reason) {
    auto step = [this, &reason](sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    if (commitGate && !commitGate()) {
        reason = "the commit was refused by the fault hook";
        return false;
    }
    if (!step(beginStmt)) return false;
    bool written = !pendingDeleteAll || step(deleteAllStmt);
    for (auto entry = pending.begin(); written && entry != pending.end(); ++entry) {
        const Pending& p = entry->second;
        sqlite3_stmt* statement = p.kind == Pending::Kind::Deleted ? deleteStmt : upsertStmt;
        BindText(statement, 1, entry->first);
        if (p.kind == Pending::Kind::Int) sqlite3_bind_int64(statement, 2, p.number);
        if (p.kind == Pending::Kind::Text) BindText(statement, 2, p.text);
        written = step(statement);
    }
    if (written && step(commitStmt)) return true;
    // A failed COMMIT may have rolled back already (a full disk does); otherwise roll back
    // here, so that the next attempt starts a transaction of its own.
    if (!sqlite3_get_autocommit(db)) {
        sqlite3_step(rollbackStmt);
        sqlite3_reset(rollbackStmt);
    }
    return false;
}

bool PrefStore::CanWrite(std::string_view what, std::string_view key) const {
    if (db || memoryOnly) return true;
    Log::Warning("prefs: " + std::string(what) + (key.empty() ? "" : " " + Quoted(key)) +
                 " dropped: the preference store is not open");
    return false;
}

void PrefStore::LogFailure(std::string_view what, std::string_view key) const {
    Log::Error("prefs: " + std::string(what) + (key.empty() ? "" : " " + Quoted(key)) + " in " +
               path + " failed: " + sqlite3_errmsg(db));
}

}  // namespace vex
