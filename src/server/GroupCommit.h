#pragma once
// Changes to one SQLite connection handed in from many threads and committed
// together: one thread takes every change waiting, runs each in a savepoint of one
// transaction, commits the transaction (one sync to the disk for all of them) and
// only then answers each change's caller. The changes that arrive while a commit
// syncs make the next one. A change that throws leaves nothing and fails alone: its
// neighbours are committed; a commit that fails fails every change in it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Sqlite.h"

namespace Server {

class GroupCommit {
public:
    // Commits on `db`, which nothing else writes while this lives; `what` names the
    // store in failures.
    GroupCommit(sqlite3* db, std::string what);
    // Commits the changes already handed in, then stops.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Runs `change` on the committing thread inside a transaction and returns once
    // that transaction is on disk; throws what the change threw, or the commit's
    // failure.
    void Run(const std::function<void()>& change);

    // Held by the committing thread from a transaction's start to its end: a reader
    // of the same connection takes it to read only what is committed.
    std::unique_lock<std::mutex> BetweenCommits() { return std::unique_lock(connectionMutex); }

    // The transactions committed so far.
    uint64_t commits() const { return committed.load(); }
    // The changes handed in that no transaction has taken yet.
    size_t waiting() const;

private:
    struct Change {
        const std::function<void()>* run;
        std::exception_ptr error;
    };
    // The callers of one commit wait on one answer, given by one call that wakes
    // them all (woken one by one, the committing thread lost the processor to the
    // first ones it woke before it had woken the others). Not an atomic's wait:
    // that spins yielding the processor first, which hundreds of waiting workers
    // made a tenth of the server's calls.
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        bool done = false;
    };
    using Batch = std::vector<std::shared_ptr<Change>>;

    void Loop();
    void Commit(const Batch& batch);
    // Runs `sql` (prepared once); false (and the error in `error`) when it fails.
    bool Try(const char* sql, std::exception_ptr& error);

    sqlite3* db;
    const std::string what;
    Sqlite::StatementCache control;  // the transactions' own statements, of the committing thread
    std::mutex connectionMutex;
    mutable std::mutex queueMutex;
    std::condition_variable arrived;
    Batch queue;
    std::shared_ptr<Answer> answer = std::make_shared<Answer>();  // of the changes in `queue`
    bool stopping = false;
    std::atomic<uint64_t> committed{0};
    std::thread thread;
};

}  // namespace Server
