// An acknowledged write must be on disk: the store's file system calls are watched
// through a shim over SQLite's own, and every byte written to the write-ahead log
// must have been synced by the time the call that wrote it returns.
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "ServerFixture.h"

namespace ServerTests {
namespace {

// Log writes since the last successful sync; 0 means that everything written to the log has been
// synced.
std::atomic<int> unsyncedLogWrites{0};
std::atomic<int> logSyncs{0};
// Set by WatchedFiles before any file is opened through the shim, as Open forwards to it.
sqlite3_vfs* real = nullptr;

// A file of the shim: its own methods first, the real file after it.
struct ShimFile {
    // Must stay the first member: SQLite knows only a sqlite3_file pointer, and Shim casts it back
    // to the whole struct.
    sqlite3_file base;
    bool log;  // the write-ahead log
    // The real file starts right behind this struct, in memory that SQLite allocates by szOsFile.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
ShimFile* Shim(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Shim(file)->Real(); }

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the write is forwarded, so even a failed write leaves the log marked as
    // unsynced.
    if (Shim(f)->log) ++unsyncedLogWrites;
    return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
}
int Sync(sqlite3_file* f, int flags) {
    const int rc = RealOf(f)->pMethods->xSync(RealOf(f), flags);
    // Only a successful sync clears the count: three writes make it 3, and a failing sync leaves
    // it at 3.
    if (Shim(f)->log && rc == SQLITE_OK) {
        unsyncedLogWrites = 0;
        ++logSyncs;
    }
    return rc;
}
// From here on the methods only forward, handing over the real file and never the shim, whose
// layout the real methods do not know.
int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), remove); }

// The entries go by position. Version 2 includes the shared memory methods that a write-ahead log
// needs; the two null entries belong to version 3, so SQLite does not call them.
const sqlite3_io_methods shimMethods{2,        Close,     Read,      Write,     Truncate,   Sync,
                                     FileSize, Lock,      Unlock,    CheckReservedLock, FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
                                     nullptr,  nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* shim = Shim(file);
    shim->log = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = real->xOpen(real, name, shim->Real(), flags, outFlags);
    // SQLite closes a file whenever its methods are set, so they are set only if the real open
    // succeeded and filled in its own.
    shim->base.pMethods = rc == SQLITE_OK && shim->Real()->pMethods ? &shimMethods : nullptr;
    return rc;
}

// Every store opened while it lives goes through the shim.
class WatchedFiles {
public:
    WatchedFiles() {
        real = sqlite3_vfs_find(nullptr);
        // Starts as a copy, so deleting, path handling and the rest stay the real system's; only
        // the name, the file size and the opening differ.
        vfs = *real;
        vfs.zName = "watched";
        // Room for both parts of a file. Without the shim's share, the real file would run past
        // the end of its allocation.
        vfs.szOsFile = int(sizeof(ShimFile)) + real->szOsFile;
        vfs.xOpen = Open;
        // The 1 makes it the default, which a store gets without naming a file system.
        sqlite3_vfs_register(&vfs, 1);
    }
    ~WatchedFiles() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }

private:
    // SQLite keeps a pointer to this, so it must live until it is unregistered.
    sqlite3_vfs vfs{};
};

class DurabilityTest : public ServerTest {
protected:
    // The store is opened and closed inside the test, while the shim is in place.
    void SetUp() override {}
    // Empty because the test calls the base version itself, which must not run a second time.
    void TearDown() override {}
};

TEST_F(DurabilityTest, EveryAcknowledgedWriteIsSyncedBeforeTheCallReturns) {
    // Declared before the store is opened, since a file opened earlier would bypass the shim.
    WatchedFiles watched;
    ServerTest::SetUp();
    const std::string secret = Create("p1");
    // Leaves the syncs of opening the store and creating the player out of the count.
    const int syncsBefore = logSyncs;
    for (int level = 2; level < 6; ++level) {
        SCOPED_TRACE(level);
        const Server::Reply reply = game->Handle(SyncPaths::update, UpdateBody("p1", secret, Record("p1", level)));
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(unsyncedLogWrites, 0) << "the acknowledged update is not yet on disk";
    }
    const Server::Reply apply = game->Handle(SyncPaths::apply, ApplyBody("p1", secret, Record("p1", 1)));
    ASSERT_EQ(apply.status, 200);
    EXPECT_EQ(unsyncedLogWrites, 0) << "the acknowledged apply is not yet on disk";
    // Four updates, levels 2 to 5, and one apply need at least five syncs. This also proves that
    // the shim was in use, as the unsynced count would stay 0 without it.
    EXPECT_GE(logSyncs - syncsBefore, 5);
    // Closes the store while the shim is still registered.
    ServerTest::TearDown();
}

}  // namespace
}  // namespace ServerTests
