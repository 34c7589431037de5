#pragma once

struct sqlite3_vfs;

namespace vex::test {

// SQLite's default file layer with faults switched in, for stores that must see a write fail
// where the machine cannot make one (tests that run as root ignore file permissions). While
// installed it is SQLite's default, so a PrefStore opened meanwhile uses it without knowing.
//   diskFull: every write, truncation and sync of a file fails with SQLITE_FULL, as on a
//             file system with no space left.
//   readOnly: files open for reading only and new files cannot be made, as in a read-only
//             folder.
//   tornWriteAt: when n > 0, the n-th write from now puts down only the first half of its
//             bytes and the process is killed (SIGKILL) on the spot, as a crash mid-write leaves
//             a torn page; counts down by one a write.
class FailingVfs {
public:
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    static bool diskFull;
    static bool readOnly;
    static int tornWriteAt;

private:
    sqlite3_vfs* previousDefault;
};

}  // namespace vex::test
