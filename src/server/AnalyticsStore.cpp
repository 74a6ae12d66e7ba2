#include "server/AnalyticsStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Server {
namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string("SQLite ") + what + ": " + sqlite3_errmsg(db));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail(db, "bind");
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) Fail(db, "bind");
        return *this;
    }
    bool Step() {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db, "step");
    }
    void Reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(statement, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

class Transaction {
public:
    explicit Transaction(sqlite3* db) : db(db) {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, "BEGIN");
    }
    ~Transaction() {
        if (!committed) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, "COMMIT");
        committed = true;
    }

private:
    sqlite3* db;
    bool committed = false;
};

}  // namespace

AnalyticsStore::AnalyticsStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open the database " + path + ": " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Exec("CREATE TABLE IF NOT EXISTS analytics_events ("
         " seq INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL UNIQUE, device TEXT NOT NULL,"
         " batch_id INTEGER NOT NULL, event_id INTEGER NOT NULL, event_type TEXT NOT NULL, event TEXT NOT NULL,"
         " received_at INTEGER NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS analytics_devices ("
         " device TEXT PRIMARY KEY, last_batch_id INTEGER NOT NULL, updated_at INTEGER NOT NULL)");
}

AnalyticsStore::~AnalyticsStore() { sqlite3_close(db); }

void AnalyticsStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("SQLite: ") + message);
    }
}

int64_t AnalyticsStore::Store(int64_t batchId, const std::vector<AnalyticsEvent>& events, int64_t now) {
    std::lock_guard lock(mutex);
    Transaction transaction(db);
    Statement insert(db,
                     "INSERT OR IGNORE INTO analytics_events (uuid, device, batch_id, event_id, event_type, event, received_at)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)");
    Statement device(db,
                     "INSERT INTO analytics_devices (device, last_batch_id, updated_at) VALUES (?, ?, ?)"
                     " ON CONFLICT(device) DO UPDATE SET last_batch_id = MAX(last_batch_id, excluded.last_batch_id),"
                     " updated_at = excluded.updated_at");
    int64_t added = 0;
    for (const AnalyticsEvent& event : events) {
        insert.Bind(1, event.uuid).Bind(2, event.device).Bind(3, batchId).Bind(4, event.eventId);
        insert.Bind(5, event.eventType).Bind(6, event.json).Bind(7, now);
        insert.Step();
        added += sqlite3_changes(db);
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
    Statement query(db, "SELECT uuid, device, event_type, event_id, event FROM analytics_events ORDER BY seq");
    std::vector<AnalyticsEvent> events;
    while (query.Step()) events.push_back({query.Text(0), query.Text(1), query.Text(2), query.Int(3), query.Text(4)});
    return events;
}

}  // namespace Server
