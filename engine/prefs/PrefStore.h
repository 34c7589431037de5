#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vex {

// The player's preferences: a key-value store of integers and texts in one SQLite file (usually
// "prefs.db" in the data folder), or in memory when opened on ":memory:".
//
// Each key holds one value of one type. A Set of either type replaces whatever the key held
// before, of either type. A Get of the other type behaves as if the key were missing: GetInt on
// a key that holds text returns the default, and GetString on a key that holds an integer
// returns the default, as player preferences do on mobile engines. Integers are stored as
// 64-bit; one that does not fit an int (only possible in a file edited by hand) also reads as
// the default.
//
// Durability: writes go into an open transaction that Save commits. Reads on this store always
// see its own unsaved writes; once Save returns the writes survive a crash of the process and a
// reopen of the file. Writes that were never saved are lost on a crash; Close (and the
// destructor) saves them.
//
// A file that is not a valid store (not SQLite, corrupt, truncated, another program's
// database) is never deleted: Open renames it and its side files to
// "<file>.damaged-YYYYMMDD-HHMMSS", logs one warning naming both paths, and starts a fresh store.
//
// Keys and values are bound to statements prepared at Open, never spliced into SQL, so any
// bytes (quotes, semicolons, NULs) are stored literally. Single-threaded, like the engine; not
// copyable or movable because Current() may point at it.
class PrefStore {
public:
    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens FILEPATH (or ":memory:"), creating the file and its parent folders when missing.
    // Closes (and saves) a store that was open. Returns false, with an error logged, when no
    // usable store could be opened; the store then stays closed.
    bool Open(const std::string& filePath);
    // Saves pending writes and closes. Harmless on a closed store.
    void Close();
    bool IsOpen() const { return db != nullptr; }
    // The path given to Open, "" when closed.
    const std::string& Path() const { return path; }

    // On a closed store reads return the default and writes are dropped with a warning.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits pending writes; they are durable when this returns. Cheap when nothing is pending.
    void Save();

    // The process-wide store that game code reads and writes. Until SetCurrent names one (or
    // after SetCurrent(nullptr), or once the named store is destroyed) it is an in-memory store
    // that lives until the process ends, so callers never need to check.
    static PrefStore& Current();
    // STORE stays owned by the caller.
    static void SetCurrent(PrefStore* store);

private:
    enum class Verdict { Usable, Damaged, Failed };

    Verdict TryOpen(const std::string& filePath, std::string& reason);
    // Integrity and schema check; initialises an empty database as a fresh store.
    Verdict CheckFile(std::string& reason);
    bool PrepareStatements(std::string& reason);
    bool Execute(const char* sql, std::string& reason);
    bool MoveAside(const std::string& filePath, const std::string& reason);
    void CloseConnection();

    // Opens the write transaction that Save commits; false when the write must be dropped.
    bool BeginWrite(std::string_view what, std::string_view key);
    // Steps a write statement to completion and resets it, logging failures.
    void StepWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    // Binds KEY to the select and steps it; the caller reads column 0 and must Reset it.
    bool Lookup(std::string_view key) const;
    void LogFailure(std::string_view what, std::string_view key) const;

    sqlite3* db = nullptr;
    std::string path;
    // Prepared once per Open and reused for every call until Close.
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    sqlite3_stmt* beginStmt = nullptr;
    sqlite3_stmt* commitStmt = nullptr;
};

}  // namespace vex
