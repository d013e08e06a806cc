/*
 * Wraps the process's default SQLite VFS in a pass-through VFS whose file writes can be switched
 * off, so tests can see how the program reacts to SQLITE_FULL. The FullDisk constructor looks up
 * the current default VFS, fills in one shared io-method table and one VFS struct that forward
 * every call to it, and registers the shim as the new default; the destructor unregisters it. Each
 * opened file holds the shim's header with the real VFS's file object right behind it in the same
 * allocation. The atomic flag full is checked on each xWrite, and refused counts the writes turned
 * away.
 */
#include "app/tests/FullDisk.h"

#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{

// Read by shimWrite on whatever thread SQLite writes from, hence atomic; set only by the
// constructor, the destructor, fill and free.
std::atomic<bool> full{false};
// Reset only by the constructor, so refusedWrites reports every refused write since the disk was
// installed, summed over repeated fill/free rounds.
std::atomic<int> refused{0};
// The VFS that was the default when FullDisk was constructed; every forwarder below calls through
// it.
sqlite3_vfs *real = nullptr;
sqlite3_vfs shim{};
sqlite3_io_methods methods{};

// Each file opened through the shim: our io methods first, the real file right behind.
struct ShimFile {
    sqlite3_file base;
    // The real file sits in the szOsFile bytes SQLite allocates per file, right after this struct;
    // on a 64-bit build where this struct is one 8-byte pointer and the real VFS asks for 120
    // bytes, the block is 128 bytes and the real file spans bytes 8 to 127.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

sqlite3_file *realOf(sqlite3_file *f)
{
    return reinterpret_cast<ShimFile *>(f)->real();
}

int shimClose(sqlite3_file *f)
{
    sqlite3_file *r = realOf(f);
    // shimOpen zeroes the real file before opening it, so a real open that failed leaves pMethods
    // null and there is nothing underneath to close.
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int shimRead(sqlite3_file *f, void *buf, int n, sqlite3_int64 at)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xRead(r, buf, n, at);
}
int shimWrite(sqlite3_file *f, const void *buf, int n, sqlite3_int64 at)
{
    // Only writes are refused; reads, truncation and sync still reach the disk, and a refused
    // write never touches the real file.
    if (full) {
        ++refused;
        return SQLITE_FULL;
    }
    sqlite3_file *r = realOf(f);
    return r->pMethods->xWrite(r, buf, n, at);
}
int shimTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xTruncate(r, size);
}
int shimSync(sqlite3_file *f, int flags)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xSync(r, flags);
}
int shimFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xFileSize(r, size);
}
int shimLock(sqlite3_file *f, int level)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xLock(r, level);
}
int shimUnlock(sqlite3_file *f, int level)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xUnlock(r, level);
}
int shimCheckReservedLock(sqlite3_file *f, int *out)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xCheckReservedLock(r, out);
}
int shimFileControl(sqlite3_file *f, int op, void *arg)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xFileControl(r, op, arg);
}
int shimSectorSize(sqlite3_file *f)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xSectorSize(r);
}
int shimDeviceCharacteristics(sqlite3_file *f)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xDeviceCharacteristics(r);
}
int shimShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xShmMap(r, page, size, extend, out);
}
int shimShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xShmLock(r, offset, n, flags);
}
void shimShmBarrier(sqlite3_file *f)
{
    sqlite3_file *r = realOf(f);
    r->pMethods->xShmBarrier(r);
}
int shimShmUnmap(sqlite3_file *f, int deleteFlag)
{
    sqlite3_file *r = realOf(f);
    return r->pMethods->xShmUnmap(r, deleteFlag);
}

int shimOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<ShimFile *>(f);
    // Zeroing first is what lets shimClose recognise a never-opened real file by its null
    // pMethods.
    std::memset(file->real(), 0, size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, file->real(), flags, outFlags);
    // Even a failed open is closed through the methods it was given, so they are always set.
    file->base.pMethods = &methods;
    return rc;
}

// Everything else about files (deleting, access, names, time) is the real disk's.
int shimDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return real->xDelete(real, name, syncDir);
}
int shimAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return real->xAccess(real, name, flags, out);
}
int shimFullPathname(sqlite3_vfs *, const char *name, int n, char *out)
{
    return real->xFullPathname(real, name, n, out);
}
int shimRandomness(sqlite3_vfs *, int n, char *out)
{
    return real->xRandomness(real, n, out);
}
int shimSleep(sqlite3_vfs *, int us)
{
    return real->xSleep(real, us);
}
int shimCurrentTime(sqlite3_vfs *, double *out)
{
    return real->xCurrentTime(real, out);
}
int shimGetLastError(sqlite3_vfs *, int n, char *out)
{
    return real->xGetLastError(real, n, out);
}
int shimCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return real->xCurrentTimeInt64(real, out);
}

} // namespace

FullDisk::FullDisk()
{
    // Must run before the shim is registered, or the shim would find itself as the default and
    // forward to itself.
    real = sqlite3_vfs_find(nullptr);
    EXPECT_NE(real, nullptr);
    if (!real) return;
    methods = {};
    methods.iVersion = 2; // shared memory for the write-ahead log, no memory mapping
    methods.xClose = shimClose;
    methods.xRead = shimRead;
    methods.xWrite = shimWrite;
    methods.xTruncate = shimTruncate;
    methods.xSync = shimSync;
    methods.xFileSize = shimFileSize;
    methods.xLock = shimLock;
    methods.xUnlock = shimUnlock;
    methods.xCheckReservedLock = shimCheckReservedLock;
    methods.xFileControl = shimFileControl;
    methods.xSectorSize = shimSectorSize;
    methods.xDeviceCharacteristics = shimDeviceCharacteristics;
    methods.xShmMap = shimShmMap;
    methods.xShmLock = shimShmLock;
    methods.xShmBarrier = shimShmBarrier;
    methods.xShmUnmap = shimShmUnmap;

    shim = {};
    // Version 2 includes xCurrentTimeInt64 but not the later system-call hooks, so SQLite does not
    // look for those.
    shim.iVersion = 2;
    // SQLite allocates this many bytes for each open file, giving room for the shim header plus
    // the real file in one block, the layout ShimFile::real relies on.
    shim.szOsFile = int(sizeof(ShimFile)) + real->szOsFile;
    shim.mxPathname = real->mxPathname;
    shim.zName = "ormell-full-disk";
    shim.xOpen = shimOpen;
    shim.xDelete = shimDelete;
    shim.xAccess = shimAccess;
    shim.xFullPathname = shimFullPathname;
    shim.xRandomness = shimRandomness;
    shim.xSleep = shimSleep;
    shim.xCurrentTime = shimCurrentTime;
    shim.xGetLastError = shimGetLastError;
    shim.xCurrentTimeInt64 = shimCurrentTimeInt64;
    full = false;
    refused = 0;
    // The 1 makes the shim the default VFS, so connections opened afterwards without naming a VFS
    // go through it.
    EXPECT_EQ(sqlite3_vfs_register(&shim, 1), SQLITE_OK);
}

FullDisk::~FullDisk()
{
    full = false;
    // Clearing full first lets any file still open through the shim write normally again; once the
    // shim is unregistered, new connections get another default VFS.
    sqlite3_vfs_unregister(&shim);
}

void FullDisk::fill()
{
    full = true;
}
void FullDisk::free()
{
    full = false;
}
int FullDisk::refusedWrites() const
{
    return refused;
}
