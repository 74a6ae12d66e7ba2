#pragma once
// The developer-tools grants the reference server hands out: a player id and the
// instant its grant ends, kept in the same SQLite file (a table of its own, its own
// connection). "hotel-server admin-grant" gives one; the initial load of that player
// (get-or-create, apply) carries it signed while it runs, and nothing once it ended.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "progress/sync/SyncRecords.h"

struct sqlite3;

namespace Server {

class DeveloperGrants {
public:
    explicit DeveloperGrants(const std::string& path);
    ~DeveloperGrants();
    DeveloperGrants(const DeveloperGrants&) = delete;
    DeveloperGrants& operator=(const DeveloperGrants&) = delete;

    // The grant ends `hours` after now (Unix ms); a later grant replaces it.
    void Grant(const std::string& playerId, int64_t hours, int64_t nowMs);
    // The player's grant while it runs at now, its end written in UTC
    // ("2026-12-30T15:00:00Z").
    std::optional<Core::Managers::Network::DeveloperToolsDto> Find(const std::string& playerId, int64_t nowMs);

    static std::string UtcText(int64_t unixMs);

private:
    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace Server
