#pragma once

#include <cstdint>

struct sqlite3_vfs;

// A thin VFS over SQLite's default one that counts every call that changes a file and, at the chosen
// call, kills the process on the spot (SIGKILL, so nothing is flushed or closed). Counted: creating a
// file (the kill comes just after it), xWrite, xTruncate, xSync, xDelete, a size hint that grows the file
// and, where the log's index is shared, mapping a new -shm region, each barrier between the writes of the
// index header and unmapping that deletes the -shm file.
//
// While alive it is the default VFS, so every connection the process opens goes through it; the
// destructor gives the default back to the VFS it wraps. One at a time per process.
class KillAtWriteVfs {
public:
    enum class LogIndex {
        Shared,   // the wrapped VFS's shared-memory methods: SQLite may run a write-ahead log
        Refused,  // version-1 file methods with no shared memory: SQLite refuses a log, journals instead
    };

    // `killAt` is the 1-based number of the call to die at; 0 only counts.
    KillAtWriteVfs(LogIndex logIndex, uint64_t killAt);
    ~KillAtWriteVfs();
    KillAtWriteVfs(const KillAtWriteVfs&) = delete;
    KillAtWriteVfs& operator=(const KillAtWriteVfs&) = delete;

    // The file-changing calls made through it so far.
    [[nodiscard]] static uint64_t Calls();
};
