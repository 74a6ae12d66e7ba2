/*
 * Keeps events in one table and the highest batch id of each device in another, over one SQLite
 * connection whose use after construction is serialized by the mutex. Store writes both tables in
 * one transaction, so a batch lands whole or not at all, and the other public methods read the
 * tables back.
 */
#include "server/AnalyticsStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/Sqlite.h"

namespace Server {
namespace {

using Sqlite::Statement;

// Scope guard for a write: leaving the scope without Commit, as when a statement throws, rolls
// everything back.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db(db) {
        // IMMEDIATE takes SQLite's write lock at once, so a competing writer is met here and not
        // halfway through the batch.
        Sqlite::Exec(db, "BEGIN IMMEDIATE", "SQLite BEGIN");
    }
    ~Transaction() {
        // The result is dropped because this may run while an exception is already unwinding.
        if (!committed) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Sqlite::Exec(db, "COMMIT", "SQLite COMMIT");
        committed = true;
    }

private:
    sqlite3* db;
    bool committed = false;
};

}  // namespace

AnalyticsStore::AnalyticsStore(const std::string& path) {
    db = Sqlite::Open(path, true, 5000);
    // The game deletes a batch once the server took it: a taken batch is on disk
    // before the reply, as a player's upload is.
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS analytics_events ("
                          " seq INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL UNIQUE, device TEXT NOT NULL,"
                          " batch_id INTEGER NOT NULL, event_id INTEGER NOT NULL, event_type TEXT NOT NULL,"
                          " event TEXT NOT NULL, received_at INTEGER NOT NULL)",
                          "CREATE TABLE IF NOT EXISTS analytics_devices ("
                          " device TEXT PRIMARY KEY, last_batch_id INTEGER NOT NULL, updated_at INTEGER NOT NULL)"},
                         "SQLite");
    // SQLite does not keep this setting in the file, so it is issued on every open.
    Exec("PRAGMA synchronous=FULL");
}

AnalyticsStore::~AnalyticsStore() { sqlite3_close(db); }

void AnalyticsStore::Exec(const char* sql) { Sqlite::Exec(db, sql, "SQLite"); }

int64_t AnalyticsStore::Store(int64_t batchId, const std::vector<AnalyticsEvent>& events, int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(db);
    Statement insert(db,
                     "INSERT OR IGNORE INTO analytics_events (uuid, device, batch_id, event_id, event_type, event, received_at)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)");
    // MAX keeps a late resend from moving a device back: with 9 noted, batch 7 leaves 9 but still
    // renews updated_at.
    Statement device(db,
                     "INSERT INTO analytics_devices (device, last_batch_id, updated_at) VALUES (?, ?, ?)"
                     " ON CONFLICT(device) DO UPDATE SET last_batch_id = MAX(last_batch_id, excluded.last_batch_id),"
                     " updated_at = excluded.updated_at");
    int64_t added = 0;
    for (const AnalyticsEvent& event : events) {
        insert.Bind(1, event.uuid).Bind(2, event.device).Bind(3, batchId).Bind(4, event.eventId);
        insert.Bind(5, event.eventType).Bind(6, event.json).Bind(7, now);
        insert.Step();
        // An ignored duplicate changes 0 rows, so three events with one known uuid add 2. The
        // count must be read before the device statement runs and overwrites it.
        added += sqlite3_changes(db);
        // SQLite refuses new bindings on a stepped statement until it is reset.
        insert.Reset();
        device.Bind(1, event.device).Bind(2, batchId).Bind(3, now);
        device.Step();
        device.Reset();
    }
    transaction.Commit();
    return added;
}

std::vector<AnalyticsCount> AnalyticsStore::CountsByEventType() {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT event_type, COUNT(*) FROM analytics_events GROUP BY event_type ORDER BY event_type");
    std::vector<AnalyticsCount> counts;
    while (query.Step()) counts.push_back({query.Text(0), query.Int(1)});
    return counts;
}

std::vector<AnalyticsDeviceBatch> AnalyticsStore::LastBatchIds() {
    std::lock_guard lock(mutex);
    Statement query(db, "SELECT device, last_batch_id FROM analytics_devices ORDER BY device");
    std::vector<AnalyticsDeviceBatch> batches;
    while (query.Step()) batches.push_back({query.Text(0), query.Int(1)});
    return batches;
}

std::vector<AnalyticsEvent> AnalyticsStore::Events() {
    std::lock_guard lock(mutex);
    // The column order follows the field order of AnalyticsEvent, because the rows fill it by
    // position.
    Statement query(db, "SELECT uuid, device, event_type, event_id, event FROM analytics_events ORDER BY seq");
    std::vector<AnalyticsEvent> events;
    while (query.Step()) events.push_back({query.Text(0), query.Text(1), query.Text(2), query.Int(3), query.Text(4)});
    return events;
}

}  // namespace Server
