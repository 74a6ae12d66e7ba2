#pragma once
// A few read-only connections to one SQLite file, each lent to one reader at a
// time: in write-ahead-log mode they read the last commit while the next one is
// written and synced, and readers on several threads do not wait for each other.
// Each keeps its prepared statements.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Sqlite.h"

namespace Server {

class ReadConnections {
public:
    ReadConnections(const std::string& path, int count);
    ~ReadConnections();
    ReadConnections(const ReadConnections&) = delete;
    ReadConnections& operator=(const ReadConnections&) = delete;

    // One connection, lent until it goes.
    class Lent {
    public:
        Lent(ReadConnections& owner, Sqlite::StatementCache* db) : owner(&owner), db(db) {}
        ~Lent() {
            if (owner) owner->GiveBack(db);
        }
        Lent(Lent&& other) noexcept : owner(other.owner), db(other.db) { other.owner = nullptr; }
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;
        Lent& operator=(Lent&&) = delete;
        Sqlite::StatementCache& statements() const { return *db; }

    private:
        ReadConnections* owner;
        Sqlite::StatementCache* db;
    };
    // Waits while all of them are lent.
    Lent Borrow();

private:
    void GiveBack(Sqlite::StatementCache* db);
    void CloseAll();

    std::vector<std::unique_ptr<Sqlite::StatementCache>> all;  // each closes its connection after it
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<Sqlite::StatementCache*> free;
};

}  // namespace Server
