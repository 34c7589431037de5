#pragma once

#include <map>
#include <optional>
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
// Durability: writes are kept in memory until Save commits them in one transaction. Reads on
// this store always see its own unsaved writes; once Save succeeds the writes survive a crash
// of the process and a reopen of the file. Writes that were never saved are lost on a crash;
// Close (and the destructor) saves them.
//
// A Save that fails (a full disk, another process holding the lock) keeps every unsaved write
// in memory, so reads go on seeing the session's values, and the next Save tries again; the
// failure is logged once until a Save succeeds, and only the first attempt waits for a lock.
// When the file cannot be written at Open (a read-only file or folder, a disk too full to start
// a store), Open reads what the file holds without changing it, or starts from nothing when it
// cannot even be read; the session's writes then live in memory alone. SaveFailing() tells the
// game, which shows the player that progress is not being saved.
//
// A file that is not a valid store (not SQLite, corrupt, truncated, another program's
// database) is never deleted: Open renames it and its side files to
// "<file>.damaged-YYYYMMDD-HHMMSS", logs one warning naming both paths, and starts a fresh store.
//
// Reads come from memory once a key has been read: the first read of a key asks the file, and
// what it finds (a value, or that the key is missing) is kept until Close, updated by this
// store's own writes and saves. Another process writing the same file meanwhile would not be
// seen, so one store at a time may write a file: Open takes a lock on "<file>.lock" beside it,
// held until Close (the kernel drops it when the process ends, a kill included). A store
// opened on a file whose lock another store holds, in this process or another (a second copy
// of the game), reads the file as it is and saves nothing (SaveFailing), so two copies of the
// game never overwrite each other's progress.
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
    // Closes (and saves) a store that was open. A file that can be read but not written opens
    // read-only (true, SaveFailing). Returns false, with an error logged, when the file cannot
    // be opened at all; the store then is not open, but keeps the session's writes in memory.
    bool Open(const std::string& filePath);
    // Saves pending writes and closes. Harmless on a closed store.
    void Close();
    bool IsOpen() const { return db != nullptr; }
    // The path given to Open, "" when closed.
    const std::string& Path() const { return path; }

    // On a store that was never opened reads return the default and writes are dropped with a
    // warning.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // The integer KEY holds, or none when it is missing or holds text.
    std::optional<int> FindInt(std::string_view key) const;
    // Commits pending writes; they are durable when it returns true. Cheap when nothing is
    // pending. False (the writes kept for the next Save) when they could not be written.
    bool Save();
    // True while the session's writes cannot reach the file: opened read-only or not at all,
    // or the last Save failed.
    bool SaveFailing() const { return readOnly || memoryOnly || lastSaveFailed; }

    // Groups the saves of one player action into one commit. From BeginGroup to the matching
    // EndGroup a Save commits nothing and returns true: the action's writes stay pending (reads
    // see them as usual) and the outermost EndGroup saves them in one transaction, so a crash
    // or a failed commit leaves all of the action on file or none of it. Groups nest. Close
    // (and Open of another file) still saves at once. SaveGroup pairs the two calls.
    void BeginGroup() { ++groupDepth; }
    // Ends the innermost group; the outermost one saves and returns what Save returns.
    bool EndGroup();
    bool InGroup() const { return groupDepth > 0; }

    // Fault hook for tests: when set, asked before every commit of every store; false fails
    // that commit as a full disk would (nothing written, the writes kept pending for the next
    // Save, the failure logged and reported by SaveFailing).
    static bool (*commitGate)();

    // The process-wide store that game code reads and writes. Until SetCurrent names one (or
    // after SetCurrent(nullptr), or once the named store is destroyed) it is an in-memory store
    // that lives until the process ends, so callers never need to check.
    static PrefStore& Current();
    // STORE stays owned by the caller.
    static void SetCurrent(PrefStore* store);

private:
    enum class Verdict { Usable, Damaged, Failed };
    // One unsaved write: a value, or the key's removal.
    // Other is only ever read from a file: a key whose value is neither an int nor text (an
    // integer too large, a real, a blob: a file edited by hand).
    struct Pending {
        enum class Kind { Deleted, Int, Text, Other } kind = Kind::Deleted;
        int number = 0;
        std::string text;
    };

    // FLAGS are SQLite's open flags; a read-only open never initialises or journals the file.
    Verdict TryOpen(const std::string& filePath, int flags, std::string& reason);
    // Integrity and schema check; initialises an empty database as a fresh store unless the
    // connection is read-only.
    Verdict CheckFile(bool readOnlyConnection, std::string& reason);
    // After a read-write open failed: the file read-only, else nothing but memory.
    bool OpenForReading(const std::string& filePath, const std::string& writeReason);
    // False when another store holds FILEPATH's writer lock; true when this one now holds it,
    // or when no lock file can be made there.
    bool TakeWriterLock(const std::string& filePath);
    bool PrepareStatements(std::string& reason);
    bool Execute(const char* sql, std::string& reason);
    bool MoveAside(const std::string& filePath, const std::string& reason);
    void CloseConnection();

    // False, with a warning, when the write must be dropped (the store was never opened).
    bool CanWrite(std::string_view what, std::string_view key) const;
    // The unsaved write of KEY, or null when the file's value (if any) holds.
    const Pending* FindPending(std::string_view key) const;
    // Save, also inside a group.
    bool SaveNow();
    // Writes every pending change in one transaction; false with REASON set on failure, the
    // transaction rolled back.
    bool Commit(std::string& reason);
    // What the file holds for KEY (Deleted when nothing), read once and then kept in `read`;
    // null when the file could not be asked (closed, a failed read).
    const Pending* FindSaved(std::string_view key) const;
    void LogFailure(std::string_view what, std::string_view key) const;

    sqlite3* db = nullptr;
    std::string path;
    // Writes since the last successful Save; a DeleteAll drops the file's rows at the next one.
    std::map<std::string, Pending, std::less<>> pending;
    bool pendingDeleteAll = false;
    // What the file held for every key read so far (Deleted for a key it does not hold), with
    // the saved writes folded in. Filled by reads, so mutable.
    mutable std::map<std::string, Pending, std::less<>> read;
    // The file is open for reading only, or could not be opened: nothing is ever saved.
    bool readOnly = false;
    bool memoryOnly = false;
    // The last Save failed; its failure was logged and the next one does not wait for a lock.
    bool lastSaveFailed = false;
    // Open groups of saves; belongs to the callers' actions, so it survives a reopen.
    int groupDepth = 0;
    // The writer lock's file, held from Open to Close; -1 when none is held.
    int lockFd = -1;
    // Prepared once per Open and reused for every call until Close.
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    sqlite3_stmt* beginStmt = nullptr;
    sqlite3_stmt* commitStmt = nullptr;
    sqlite3_stmt* rollbackStmt = nullptr;
};

}  // namespace vex
