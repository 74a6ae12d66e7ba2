/*
 * Keeps one number per player in an SQLite table and answers two player routes from it, one
 * reading the number and one setting it to 0. A player without a row reads as 0, so nothing has to
 * be created beforehand. Reads and writes share one connection, and the mutex lets one statement
 * at a time use it.
 */
#include "server/SupportStore.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "server/Sqlite.h"

namespace Server {

SupportStore::SupportStore(const std::string& path) {
    db = Sqlite::Open(path, true, 5000);
    Sqlite::CreateSchema(
        db, {"CREATE TABLE IF NOT EXISTS support_unread (player_id TEXT PRIMARY KEY, count INTEGER NOT NULL)"}, "SQLite");
}

SupportStore::~SupportStore() { sqlite3_close(db); }

void SupportStore::SetUnread(const std::string& playerId, int64_t count) {
    std::lock_guard lock(mutex);
    // Declared after the lock, so the statement is finalised before the mutex is released.
    Sqlite::Statement upsert(db,
                             "INSERT INTO support_unread (player_id, count) VALUES (?, ?)"
                             " ON CONFLICT(player_id) DO UPDATE SET count = excluded.count");
    upsert.Bind(1, playerId).Bind(2, count).Step();
}

int64_t SupportStore::Unread(const std::string& playerId) {
    std::lock_guard lock(mutex);
    Sqlite::Statement query(db, "SELECT count FROM support_unread WHERE player_id = ?");
    // Parameters count from 1, result columns from 0.
    query.Bind(1, playerId);
    return query.Step() ? query.Int(0) : 0;
}

Reply HandleSupportUnread(SupportStore& store, const std::string& playerId) {
    return Reply{200, nlohmann::json{{"count", store.Unread(playerId)}}.dump()};
}

Reply HandleSupportRead(SupportStore& store, const std::string& playerId) {
    store.SetUnread(playerId, 0);
    return Reply{200, nlohmann::json{{"count", 0}}.dump()};
}

// The handlers hold `store` by reference, so it must outlive the routes in `game`.
void AddSupportRoutes(GameServer& game, SupportStore& store) {
    game.AddPlayerRoute(SupportPaths::read, [&store](const std::string& playerId, const std::string&) {
        return HandleSupportRead(store, playerId);
    });
    game.AddPlayerRoute(SupportPaths::unread, [&store](const std::string& playerId, const std::string&) {
        return HandleSupportUnread(store, playerId);
    });
}

}  // namespace Server
