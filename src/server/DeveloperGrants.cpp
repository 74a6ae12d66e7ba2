/*
 * Stores for each player the instant a grant ends and gives the grant back only while that instant
 * lies ahead. Grant and Find take the current time from the caller and share one connection under
 * the mutex; UtcText turns the stored milliseconds into the text the client gets.
 */
#include "server/DeveloperGrants.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>

#include "server/Sqlite.h"

namespace Server {

DeveloperGrants::DeveloperGrants(const std::string& path) {
    db = Sqlite::Open(path, true, 5000);
    Sqlite::CreateSchema(
        db, {"CREATE TABLE IF NOT EXISTS developer_grants (player_id TEXT PRIMARY KEY, expires_ms INTEGER NOT NULL)"},
        "SQLite");
}

DeveloperGrants::~DeveloperGrants() { sqlite3_close(db); }

void DeveloperGrants::Grant(const std::string& playerId, int64_t hours, int64_t nowMs) {
    std::lock_guard lock(mutex);
    Sqlite::Statement upsert(db,
                             "INSERT INTO developer_grants (player_id, expires_ms) VALUES (?, ?)"
                             " ON CONFLICT(player_id) DO UPDATE SET expires_ms = excluded.expires_ms");
    // Two hours add 7200000 ms to now. The new end replaces the old one even when it is earlier.
    upsert.Bind(1, playerId).Bind(2, nowMs + hours * 3600 * 1000).Step();
}

std::optional<Core::Managers::Network::DeveloperToolsDto> DeveloperGrants::Find(const std::string& playerId,
                                                                                int64_t nowMs) {
    std::lock_guard lock(mutex);
    Sqlite::Statement query(db, "SELECT expires_ms FROM developer_grants WHERE player_id = ?");
    query.Bind(1, playerId);
    if (!query.Step()) return std::nullopt;
    const int64_t expires = query.Int(0);
    // The end itself is already outside the grant. An expired row stays in the table and reads
    // like no grant.
    if (expires <= nowMs) return std::nullopt;
    Core::Managers::Network::DeveloperToolsDto grant;
    grant.eligible = true;
    grant.playerId = playerId;
    grant.expires = UtcText(expires);
    return grant;
}

std::string DeveloperGrants::UtcText(int64_t unixMs) {
    using namespace std::chrono;
    const sys_seconds instant{seconds(unixMs / 1000)};
    // Splitting off whole days leaves the time of day: 90061000 ms is 90061 s, one day and 3661 s,
    // written "1970-01-02T01:01:01Z".
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

}  // namespace Server
