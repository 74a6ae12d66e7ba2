#pragma once
// The analytics push of the reference server: a body {"version", "events",
// "attempt", "batchId"} whose events are kept in the analytics store. A body that
// is not such a record is refused with 400 (the game drops what the server can never
// take); a store failure answers 500, which the game retries.

#include <cstdint>
#include <string>

#include "server/GameServer.h"

namespace Server {

class AnalyticsStore;

namespace AnalyticsPaths {
inline constexpr const char* push = "/api/v1/push";
}

Reply HandleAnalyticsPush(AnalyticsStore& store, const std::string& body, int64_t now);

}  // namespace Server
