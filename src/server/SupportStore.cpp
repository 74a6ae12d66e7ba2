#include "server/SupportStore.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Server {
namespace {

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string("SQLite: ") + message);
    }
}

}  // namespace

SupportStore::SupportStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open the database " + path + ": " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "CREATE TABLE IF NOT EXISTS support_unread (player_id TEXT PRIMARY KEY, count INTEGER NOT NULL)");
}

SupportStore::~SupportStore() { sqlite3_close(db); }

void SupportStore::SetUnread(const std::string& playerId, int64_t count) {
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO support_unread (player_id, count) VALUES (?, ?)"
                       " ON CONFLICT(player_id) DO UPDATE SET count = excluded.count",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, playerId.data(), int(playerId.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, count);
    const int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string("SQLite step: ") + sqlite3_errmsg(db));
}

int64_t SupportStore::Unread(const std::string& playerId) {
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count FROM support_unread WHERE player_id = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, playerId.data(), int(playerId.size()), SQLITE_TRANSIENT);
    const int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return count;
}

Reply HandleSupportUnread(SupportStore& store, const std::string& playerId) {
    return Reply{200, nlohmann::json{{"count", store.Unread(playerId)}}.dump()};
}

void AddSupportRoutes(GameServer& game, SupportStore& store) {
    game.AddPlayerRoute(SupportPaths::unread, [&store](const std::string& playerId, const std::string&) {
        return HandleSupportUnread(store, playerId);
    });
}

}  // namespace Server
