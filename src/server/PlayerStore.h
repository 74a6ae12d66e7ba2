#pragma once
// The reference server's store, one SQLite file: each player (the stored record
// as its JSON text, a version counted up by every write, the time of the last
// write, the hash of its secret), the order ids it has executed, and the orders
// queued for it. Every change is whole or not there at all, and is on disk before
// the call returns (a power cut loses nothing acknowledged). The store may be used
// from several threads: the changes go through one connection, taken in turn, and
// changes made at the same time share one commit, so they share the cost of its
// sync to the disk; the reads go through a second connection, which the write-ahead
// log lets read the last commit while the next one syncs.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Server {

struct StoredPlayer {
    std::string id;
    std::string secretHash;
    std::optional<std::string> record;  // none until the first record arrives
    int64_t version = 0;
    int64_t updatedAt = 0;  // Unix ms
};

struct QueuedOrder {
    std::string id;
    std::string name;
    std::string data;  // a JSON object's text
};

class PlayerStore {
public:
    // Opens or creates the file (":memory:" for a store that lives in memory);
    // fails with a runtime error naming the file.
    explicit PlayerStore(const std::string& path);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    std::optional<StoredPlayer> Find(const std::string& id);
    // False when the id is taken.
    bool Create(const std::string& id, const std::string& secretHash, const std::optional<std::string>& record,
                int64_t now);
    enum class Write { stored, unknownPlayer, changedMeanwhile };
    // Writes the record, counts the version up, notes the executed order ids and
    // drops those orders from the queue, all at once. With `expectedVersion` the
    // write happens only while the stored version is still that one (a record
    // built from what was read is not written over a newer one).
    Write StoreRecord(const std::string& id, const std::string& record, const std::vector<std::string>& executedOrders,
                      int64_t now, std::optional<int64_t> expectedVersion = std::nullopt);
    // The player's orders not executed yet, oldest first.
    std::vector<QueuedOrder> PendingOrders(const std::string& id);
    // Queues an order and answers its new id.
    std::string QueueOrder(const std::string& playerId, const std::string& name, const std::string& data, int64_t now);
    std::vector<std::string> ExecutedOrders(const std::string& id);

    // How long the first change of a commit waits at most for the changes already
    // on their way to join it.
    static constexpr std::chrono::microseconds gatherTime{2000};

private:
    void Exec(const char* sql);
    // Runs the change (under the lock) in a savepoint of the commit being gathered
    // and returns once that commit is on disk; a change that throws leaves nothing.
    void Committed(const std::function<void()>& change);
    // The lock, once no commit is syncing.
    std::unique_lock<std::mutex> Idle();
    // The connection of the reads, held for one read.
    struct Reader {
        std::unique_lock<std::mutex> lock;
        sqlite3* db;
    };
    Reader Read();

    std::mutex mutex;
    sqlite3* db = nullptr;
    std::string path;
    // The reads' connection (none for a store in memory, read through `db`).
    std::mutex readMutex;
    sqlite3* readDb = nullptr;

    // The commit being gathered (guarded by the mutex).
    std::condition_variable writersChanged;
    bool gathering = false;   // a transaction is open
    bool committing = false;  // its COMMIT runs
    bool leaderTaken = false; // a change of it will commit it
    int arriving = 0;         // changes waiting to join
    int changes = 0;          // changes in it
    uint64_t commitNumber = 0, committedNumber = 0, failedNumber = 0;
    std::string failure;
};

// 32 random bytes as hexadecimal digits, and a random order or player id.
std::string NewSecret();
std::string NewId();

}  // namespace Server
