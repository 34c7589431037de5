/*
 * Wraps SQLite's unix file layer in one that forwards calls and injects faults on the way. The
 * constructor fills two tables, vfs for calls on the layer and methods for calls on an open file,
 * and registers the first as the default; Open then attaches the second to each file it opens. The
 * static switches are read at the time of each call, so a test can turn a fault on or off while a
 * store is open. The tables and switches are shared, so keep one instance alive at a time.
 */
#include "engine/prefs/FailingVfs.h"

#include <signal.h>
#include <sqlite3.h>

namespace vex::test {
namespace {

// Our file: the real one follows it in the same block.
struct File {
    sqlite3_file base;
    // Steps over this header to the bytes behind it. This holds only because szOsFile, set in the
    // constructor, asks SQLite for room for both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_io_methods methods{};

File* Of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

int Close(sqlite3_file* f) {
    // A real file without methods was never opened, so there is nothing to close. The memory
    // belongs to SQLite and is not freed here.
    int rc = Of(f)->real()->pMethods ? Of(f)->real()->pMethods->xClose(Of(f)->real()) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Of(f)->real()->pMethods->xRead(Of(f)->real(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Tested before the countdown, so writes refused for a full disk do not use up tornWriteAt.
    if (FailingVfs::diskFull) return SQLITE_FULL;
    // Zero means off and is not decremented. With tornWriteAt at 3, two writes pass whole and the
    // third, if 4096 bytes long, puts down 2048 before the kill.
    if (FailingVfs::tornWriteAt > 0 && --FailingVfs::tornWriteAt == 0) {
        Of(f)->real()->pMethods->xWrite(Of(f)->real(), buffer, amount / 2, offset);
        // SIGKILL cannot be caught, so no destructor or SQLite cleanup gets to tidy the file. The
        // half already written stays visible to the next process.
        raise(SIGKILL);
    }
    return Of(f)->real()->pMethods->xWrite(Of(f)->real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (FailingVfs::diskFull) return SQLITE_FULL;
    return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (FailingVfs::diskFull) return SQLITE_FULL;
    return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xLock(Of(f)->real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xSectorSize(Of(f)->real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
}
// The switches are not consulted for shared memory: diskFull leaves this call to whatever the real
// layer answers.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->real()->pMethods->xShmBarrier(Of(f)->real());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag);
}
// Memory-mapped reads are left out: every page goes through Read.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    // SQLite calls xClose after a failed open if pMethods is set. Clearing it first, and setting
    // it only on success, keeps a failed open from reaching Close.
    file->base.pMethods = nullptr;
    if (FailingVfs::readOnly) {
        // Only the database itself can be read; journals and the like would have to be made.
        if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
        // A request to read, write and create becomes a plain read-only one, so the real layer
        // neither makes the file nor opens it for writing.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = realVfs->xOpen(realVfs, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &methods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (FailingVfs::readOnly) return SQLITE_IOERR_DELETE;
    return realVfs->xDelete(realVfs, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = realVfs->xAccess(realVfs, name, flags, out);
    // Only the question whether the file is writable is answered with no; a check that it exists
    // keeps the real answer.
    if (FailingVfs::readOnly && flags == SQLITE_ACCESS_READWRITE) *out = 0;
    return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    realVfs->xDlError(realVfs, size, out);
}
// A function taking a library handle and a symbol name and returning a pointer to a function, the
// shape SQLite's xDlSym field demands.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    realVfs->xDlClose(realVfs, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}
int Sleep(sqlite3_vfs*, int micros) {
    return realVfs->xSleep(realVfs, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return realVfs->xCurrentTime(realVfs, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return realVfs->xCurrentTimeInt64(realVfs, out);
}

// Static because SQLite keeps the pointer it is given at registration and links layers through it.
sqlite3_vfs vfs{};

}  // namespace

bool FailingVfs::diskFull = false;
bool FailingVfs::readOnly = false;
int FailingVfs::tornWriteAt = 0;

// The default is noted before registration below replaces it, since the destructor has to put it
// back.
FailingVfs::FailingVfs() : previousDefault(sqlite3_vfs_find(nullptr)) {
    realVfs = sqlite3_vfs_find("unix");
    // The fields are filled by position, so the order must follow SQLite's struct. Version 3 tells
    // SQLite that the shared memory and fetch entries are present.
    methods = sqlite3_io_methods{3,
                                 Close,
                                 Read,
                                 Write,
                                 Truncate,
                                 Sync,
                                 FileSize,
                                 Lock,
                                 Unlock,
                                 CheckReservedLock,
                                 FileControl,
                                 SectorSize,
                                 DeviceCharacteristics,
                                 ShmMap,
                                 ShmLock,
                                 ShmBarrier,
                                 ShmUnmap,
                                 Fetch,
                                 Unfetch};
    // SQLite allocates the size given here for each file. If File takes 8 bytes and the real one
    // 120, it reserves 128 and the real file starts at byte 8. Version 2 covers the fields up to
    // CurrentTimeInt64.
    vfs = sqlite3_vfs{2,
                      int(sizeof(File)) + realVfs->szOsFile,
                      realVfs->mxPathname,
                      nullptr,
                      "vexmoor-failing",
                      nullptr,
                      Open,
                      Delete,
                      Access,
                      FullPathname,
                      DlOpen,
                      DlError,
                      DlSym,
                      DlClose,
                      Randomness,
                      Sleep,
                      CurrentTime,
                      GetLastError,
                      CurrentTimeInt64,
                      nullptr,
                      nullptr,
                      nullptr};
    // Switches left on by an earlier test are cleared before any store can open through this
    // layer.
    diskFull = readOnly = false;
    tornWriteAt = 0;
    sqlite3_vfs_register(&vfs, 1);
}

FailingVfs::~FailingVfs() {
    diskFull = readOnly = false;
    tornWriteAt = 0;
    // Registering the earlier layer again with 1 makes it the default once more, so stores opened
    // later go to it and not to this one.
    sqlite3_vfs_register(previousDefault, 1);
    sqlite3_vfs_unregister(&vfs);
}

}  // namespace vex::test
