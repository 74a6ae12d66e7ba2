#pragma once
// The reference server's store, one SQLite file: each player (the stored record
// as its JSON text, a version counted up by every write, the time of the last
// write, the hash of its secret), the order ids it has executed, and the orders
// queued for it. Every change is whole or not there at all, and is on disk before
// the call returns (a power cut loses nothing acknowledged). The store may be used
// from several threads: the changes go to one connection's committing thread, and
// changes made at the same time share one commit, so they share the cost of its
// sync to the disk; the reads go through connections of their own, which the
// write-ahead log lets read the last commit while the next one syncs.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/ReadConnections.h"

struct sqlite3;

namespace Server {

class GroupCommit;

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

    // The reads' connections.
    static constexpr int readConnections = 8;

private:
    void Exec(const char* sql);
    // Runs the change in a savepoint of the next commit and returns once that
    // commit is on disk; a change that throws leaves nothing.
    void Committed(const std::function<void()>& change);
    // A connection of the reads, held for one read.
    struct Reader {
        std::optional<ReadConnections::Lent> lent;
        std::unique_lock<std::mutex> betweenCommits;  // a store in memory reads through `db`
        Sqlite::StatementCache* statements;
    };
    Reader Read();

    sqlite3* db = nullptr;
    std::string path;
    std::unique_ptr<Sqlite::StatementCache> writes;  // of `db`
    std::unique_ptr<ReadConnections> readers;  // none for a store in memory
    std::unique_ptr<GroupCommit> commits;
};

// 32 random bytes as hexadecimal digits, and a random order or player id.
std::string NewSecret();
std::string NewId();

}  // namespace Server
