/*
 * Keeps one update offer in a single database row and answers it as JSON. Set checks the kind and
 * replaces the row, Get reads it, and Handle calls Get on each request, so a changed offer shows
 * in the next reply without a restart. The mutex serializes Set and Get on the shared connection.
 */
#include "server/AppUpdateSetting.h"

#include <sqlite3.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "server/Sqlite.h"

namespace Server {

bool AppUpdateOffer::IsKind(const std::string& update) {
    return update == "none" || update == "flexible" || update == "immediate";
}

AppUpdateSetting::AppUpdateSetting(const std::string& path) {
    db = Sqlite::Open(path, true, 5000);
    // The primary key with CHECK (id = 1) limits the table to one row, which is why the upsert and
    // the query both name id 1.
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS app_update (id INTEGER PRIMARY KEY CHECK (id = 1),"
                          " kind TEXT NOT NULL,"
                          " version_code INTEGER NOT NULL, total_bytes INTEGER NOT NULL)"},
                         "SQLite");
}

AppUpdateSetting::~AppUpdateSetting() { sqlite3_close(db); }

void AppUpdateSetting::Set(const AppUpdateOffer& offer) {
    // Checked before the lock and the write, so an unknown kind leaves the kept offer as it was.
    if (!AppUpdateOffer::IsKind(offer.update)) throw std::invalid_argument("update must be none, flexible or immediate");
    std::lock_guard lock(mutex);
    Sqlite::Statement upsert(db,
                             "INSERT INTO app_update (id, kind, version_code, total_bytes) VALUES (1, ?, ?, ?)"
                             " ON CONFLICT(id) DO UPDATE SET kind = excluded.kind, version_code = excluded.version_code,"
                             " total_bytes = excluded.total_bytes");
    upsert.Bind(1, offer.update).Bind(2, offer.versionCode).Bind(3, offer.totalBytes).Step();
}

AppUpdateOffer AppUpdateSetting::Get() {
    std::lock_guard lock(mutex);
    Sqlite::Statement query(db, "SELECT kind, version_code, total_bytes FROM app_update WHERE id = 1");
    // Until the first Set there is no row, and the default offer answers: "none" with zeros.
    if (!query.Step()) return {};
    return AppUpdateOffer{query.Text(0), query.Int(1), query.Int(2)};
}

Reply AppUpdateSetting::Handle(const std::string& path) {
    if (!Serves(path)) return Reply{404, R"({"error":"not found"})"};
    const AppUpdateOffer offer = Get();
    return Reply{200,
                 nlohmann::json{{"update", offer.update}, {"versionCode", offer.versionCode}, {"totalBytes", offer.totalBytes}}
                     .dump()};
}

}  // namespace Server
