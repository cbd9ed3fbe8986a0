/*
 * Passes SQLite's file operations on to the default VFS through two static tables, one of VFS
 * functions and one of per-file methods. The constructor fills the tables and registers them. From
 * then on Open places the real file behind a WrappedFile, and later calls on that file reach it
 * through Real. Calls that change a file run Count before forwarding, so the chosen one dies with
 * its change not yet made; only Open counts afterwards. The state is global because SQLite calls
 * plain function pointers.
 */
#include "platform/prefs/KillAtWriteVfs.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

// The wrapped VFS, null while no instance is alive; the constructor uses that to refuse a second
// one.
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs{};
sqlite3_io_methods gMethods{};
uint64_t gCalls = 0;
uint64_t gKillAt = 0;

// `base` must stay the first member, as SQLite holds this struct as a plain sqlite3_file pointer
// and Real casts it back.
struct WrappedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<WrappedFile*>(file)->real;
}

// One file-changing call: dies when it is the chosen one.
void Count() {
    // The increment comes first, so numbering starts at 1 and a gKillAt of 0 never matches. With
    // 3, two calls go through and the third dies here.
    if (++gCalls == gKillAt) {
        std::raise(SIGKILL);
        std::abort();  // SIGKILL cannot be caught; never reached
    }
}

// Frees nothing: the memory of both file objects is one block that SQLite owns.
int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    Count();
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Count();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Count();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* reserved) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), reserved);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    // The unix VFS grows the database file ahead of a checkpoint on this hint.
    if (op == SQLITE_FCNTL_SIZE_HINT) Count();
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
    // Without `extend` SQLite only asks for a region that may already exist, so no file grows.
    if (extend != 0) Count();
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, memory);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    // SQLite writes the index header twice with a barrier between: dying here leaves the copies apart.
    Count();
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFile) {
    if (deleteFile != 0) Count();
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFile);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, p);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    // SQLite calls xClose after a failed open too if pMethods is set, so it is set below only when
    // the real VFS set its own.
    wrapped->base.pMethods = nullptr;
    // The real file object lives directly behind the wrapper, in the room that szOsFile reserves.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    // The real VFS gets its own pointer, not the wrapper's, since its functions may read their
    // data from it.
    const int rc = gReal->xOpen(gReal, name, wrapped->real, flags, outFlags);
    if (wrapped->real->pMethods != nullptr) wrapped->base.pMethods = &gMethods;
    // The file now exists (maybe empty): the kill point is just after its creation.
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_CREATE) != 0) Count();
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Count();
    return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return gReal->xAccess(gReal, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return gReal->xDlOpen(gReal, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    gReal->xDlError(gReal, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return gReal->xDlSym(gReal, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    gReal->xDlClose(gReal, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return gReal->xRandomness(gReal, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return gReal->xSleep(gReal, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return gReal->xCurrentTime(gReal, now);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return gReal->xGetLastError(gReal, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return gReal->xCurrentTimeInt64(gReal, now);
}

}  // namespace

KillAtWriteVfs::KillAtWriteVfs(LogIndex logIndex, uint64_t killAt) {
    if (gReal != nullptr) throw std::logic_error("one KillAtWriteVfs at a time");
    gReal = sqlite3_vfs_find(nullptr);
    // Version 2 is the first with xCurrentTimeInt64, which CurrentTimeInt64 forwards to.
    if (gReal == nullptr || gReal->iVersion < 2) throw std::runtime_error("no default VFS to wrap");
    gCalls = 0;
    gKillAt = killAt;

    const bool shared = logIndex == LogIndex::Shared;
    gMethods = sqlite3_io_methods{};
    // Version 3 covers the shared-memory methods and xFetch/xUnfetch; at version 1 SQLite looks at
    // neither group, so they can stay null.
    gMethods.iVersion = shared ? 3 : 1;
    gMethods.xClose = Close;
    gMethods.xRead = Read;
    gMethods.xWrite = Write;
    gMethods.xTruncate = Truncate;
    gMethods.xSync = Sync;
    gMethods.xFileSize = FileSize;
    gMethods.xLock = Lock;
    gMethods.xUnlock = Unlock;
    gMethods.xCheckReservedLock = CheckReservedLock;
    gMethods.xFileControl = FileControl;
    gMethods.xSectorSize = SectorSize;
    gMethods.xDeviceCharacteristics = DeviceCharacteristics;
    if (shared) {
        gMethods.xShmMap = ShmMap;
        gMethods.xShmLock = ShmLock;
        gMethods.xShmBarrier = ShmBarrier;
        gMethods.xShmUnmap = ShmUnmap;
        gMethods.xFetch = Fetch;
        gMethods.xUnfetch = Unfetch;
    }

    gVfs = sqlite3_vfs{};
    gVfs.iVersion = 2;
    // SQLite allocates this many bytes per file. If the wrapper takes 16 and the real file 120, it
    // allocates 136 and the real one starts at byte 16.
    gVfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = shared ? "kill-at-write" : "kill-at-write-no-shm";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    if (sqlite3_vfs_register(&gVfs, 1) != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so without this reset every later
        // instance would be refused.
        gReal = nullptr;
        throw std::runtime_error("cannot register the VFS");
    }
}

KillAtWriteVfs::~KillAtWriteVfs() {
    // Registering a known VFS again just makes it the default. Connections opened through the
    // wrapper must be closed by now, as Open and the other VFS functions need gReal.
    sqlite3_vfs_register(gReal, 1);
    sqlite3_vfs_unregister(&gVfs);
    gReal = nullptr;
    gKillAt = 0;
}

// The destructor leaves the count alone, so the total can still be read until the next instance
// resets it.
uint64_t KillAtWriteVfs::Calls() {
    return gCalls;
}
