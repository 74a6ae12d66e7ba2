#include "platform/files/WriteQueue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

using Platform::Files::WriteQueue;
using clock_type = std::chrono::steady_clock;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string FileText(const std::string& path) { return TestSupport::TempFolder::Read(path); }

unsigned CurrentMask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Every flush of the disk takes 50 ms while it lives.
struct SlowDisk {
    SlowDisk() { Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50)); }
    ~SlowDisk() { Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0)); }
};

class WriteQueueTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    const std::string path = folder / "data/player.json";
};

// A busy moment (a level's end saves some twenty times) on a disk whose flushes
// take 50 ms: queuing never waits for the disk, the writes waiting behind the
// running one become one, and a ticket is durable only once the file holds it.
TEST_F(WriteQueueTest, ABurstOnASlowDiskQueuesAtOnceAndBecomesTwoWrites) {
    const SlowDisk slow;
    WriteQueue queue;
    std::atomic<int> written{0};
    clock_type::duration longest{};
    WriteQueue::Ticket last = 0;
    for (int i = 1; i <= 20; ++i) {
        const auto start = clock_type::now();
        last = queue.Queue(path, [i, &written] {
            ++written;
            return Bytes("save " + std::to_string(i));
        });
        longest = std::max(longest, clock_type::now() - start);
    }
    // Under one flush of the slow disk, on a loaded machine and under the sanitizers.
    EXPECT_LT(longest, std::chrono::milliseconds(25)) << "a queued write waits for nothing";
    EXPECT_FALSE(queue.IsDurable(path, last)) << "two flushes of 50 ms are not done yet";
    EXPECT_TRUE(queue.Wait(path, last));
    EXPECT_EQ(FileText(path), "save 20");
    EXPECT_LE(written.load(), 2) << "the first write, then one for the nineteen that waited";
    for (WriteQueue::Ticket ticket = 1; ticket <= last; ++ticket) EXPECT_TRUE(queue.IsDurable(path, ticket));
    EXPECT_TRUE(queue.TakeFailures().empty());
}

// The writes run in the order they were queued, also across files; waiting for a
// file waits for every write of it queued so far.
TEST_F(WriteQueueTest, WritesRunInOrderAndAWaitForAFileSeesItsLastWrite) {
    WriteQueue queue;
    const std::string other = folder / "other.json";
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"}) {
        queue.Queue(path, [&order, name] {
            order.push_back(std::string("player ") + name);
            return Bytes(name);
        });
        queue.Queue(other, [&order, name] {
            order.push_back(std::string("other ") + name);
            return Bytes(name);
        });
    }
    queue.WaitFor(path);
    EXPECT_EQ(FileText(path), "c");
    queue.WaitAll();
    EXPECT_EQ(FileText(other), "c");
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i - 1].substr(0, 5), order[i].substr(0, 5)) << i;
    EXPECT_EQ(queue.LastQueued(path), 5u);
    EXPECT_EQ(queue.LastQueued(folder / "never.json"), 0u);
    EXPECT_TRUE(queue.IsDurable(folder / "never.json", 0)) << "no write is always on the disk";
}

// A write that fails leaves its ticket not durable and a failure to report; the
// next write of the file that succeeds makes the earlier ticket durable, as the
// file holds newer content.
TEST_F(WriteQueueTest, AFailedWriteIsNotDurableUntilALaterWriteOfTheFileSucceeds) {
    WriteQueue queue;
    const auto failing = queue.Queue(path, []() -> std::vector<uint8_t> { throw std::runtime_error("no room"); });
    EXPECT_FALSE(queue.Wait(path, failing));
    EXPECT_TRUE(queue.IsDone(failing));
    EXPECT_FALSE(queue.IsDurable(path, failing));
    EXPECT_FALSE(std::filesystem::exists(path));
    auto failures = queue.TakeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures[0]), std::runtime_error);
    EXPECT_TRUE(queue.TakeFailures().empty()) << "each failure is taken once";

    const std::string blocked = folder.Write("blocker", "a file where a folder should be") + "/player.json";
    EXPECT_FALSE(queue.Wait(blocked, queue.Queue(blocked, [] { return Bytes("x"); })));
    EXPECT_EQ(queue.TakeFailures().size(), 1u) << "a failure of the file system is kept as well";

    const auto next = queue.Queue(path, [] { return Bytes("saved"); });
    EXPECT_TRUE(queue.Wait(path, next));
    EXPECT_TRUE(queue.IsDurable(path, failing));
    EXPECT_EQ(FileText(path), "saved");
}

// A credential's file is its owner's alone from its first byte, also over a file or an
// interrupted write's scratch file that others could read; other files keep the mode
// the process makes files with.
TEST_F(WriteQueueTest, AnOwnerOnlyFileIsNeverReadableByOthers) {
    using Platform::Files::FileAccess;
    auto modeOf = [](const std::string& file) {
        return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
    };
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    WriteQueue queue;
    const std::string secret = folder / "data/secret";
    folder.Write("data/secret", "old");
    folder.Write("data/secret.tmp.part", "left by a write that was cut off");
    std::filesystem::permissions(secret + ".tmp.part", std::filesystem::perms::all);
    EXPECT_TRUE(queue.Wait(secret, queue.Queue(secret, [] { return Bytes("new"); }, FileAccess::ownerOnly)));
    EXPECT_EQ(FileText(secret), "new");
    EXPECT_EQ(modeOf(secret), ownerOnly);
    // Another file is made as the process makes files (readable by others under the usual mask).
    EXPECT_TRUE(queue.Wait(path, queue.Queue(path, [] { return Bytes("b"); })));
    EXPECT_EQ(modeOf(path) & ownerOnly, ownerOnly);
    EXPECT_EQ(modeOf(path), std::filesystem::perms::all & ~std::filesystem::perms(CurrentMask()) &
                                ~(std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                  std::filesystem::perms::others_exec));
}

// The queue's end writes what waits: nothing queued is dropped by a clean exit.
TEST_F(WriteQueueTest, TheQueuesEndWritesWhatWaits) {
    {
        const SlowDisk slow;
        WriteQueue queue;
        queue.Queue(path, [] { return Bytes("first"); });
        queue.Queue(path, [] { return Bytes("last"); });
    }
    EXPECT_EQ(FileText(path), "last");
}

// A child made by fork while the shared queue's writer waits has a queue of its own
// that works: its writes run, its waits end, and its exit does not hang.
TEST_F(WriteQueueTest, AChildMadeByForkWritesItsOwnFilesAndEnds) {
    WriteQueue& shared = WriteQueue::Shared();
    shared.Wait(path, shared.Queue(path, [] { return Bytes("parent"); }));
    const std::string childPath = folder / "child.json";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto ticket = shared.Queue(childPath, [] { return Bytes("child"); });
        const bool written = shared.Wait(childPath, ticket);
        std::exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FileText(childPath), "child");
    EXPECT_EQ(FileText(path), "parent");
}

}  // namespace
