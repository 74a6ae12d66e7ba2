/*
 * Opens a fixed number of query-only connections and lends them through Borrow; a Lent hands its
 * connection back when it dies. The mutex guards the free list, so every Lent must be gone before
 * the pool is.
 */
#include "server/ReadConnections.h"

#include <sqlite3.h>

namespace Server {

ReadConnections::ReadConnections(const std::string& path, int count) {
    try {
        for (int i = 0; i < count; ++i) {
            sqlite3* db = Sqlite::Open(path, false, 5000);
            try {
                Sqlite::Exec(db, "PRAGMA query_only=ON", "SQLite on " + path);
                all.push_back(std::make_unique<Sqlite::StatementCache>(db));
            } catch (...) {
                // This connection is not in the list yet, so CloseAll would miss it.
                sqlite3_close(db);
                throw;
            }
            free.push_back(all.back().get());
        }
    } catch (...) {
        CloseAll();
        throw;
    }
}

ReadConnections::~ReadConnections() { CloseAll(); }

void ReadConnections::CloseAll() {
    for (auto& db : all) {
        sqlite3* connection = db->connection();
        // The cached statements go first, since sqlite3_close refuses a connection that still has
        // some.
        db.reset();
        sqlite3_close(connection);
    }
    all.clear();
}

ReadConnections::Lent ReadConnections::Borrow() {
    std::unique_lock lock(mutex);
    returned.wait(lock, [this] { return !free.empty(); });
    Sqlite::StatementCache* db = free.back();
    free.pop_back();
    return Lent(*this, db);
}

void ReadConnections::GiveBack(Sqlite::StatementCache* db) {
    {
        std::lock_guard lock(mutex);
        free.push_back(db);
    }
    returned.notify_one();
}

}  // namespace Server
