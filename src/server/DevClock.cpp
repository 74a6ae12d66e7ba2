/*
 * Adds a shift to the real clock, which Advance enlarges on request. The shift is atomic, so the
 * time can be read while a request moves it.
 */
#include "server/DevClock.h"

#include <nlohmann/json.hpp>

#include "platform/time/Clock.h"
#include "platform/json/BoundedJson.h"

namespace Server {

int64_t DevClock::NowMillis() const { return ::Platform::Clock::UtcNowMillis() + shiftMillis.load(); }

Reply DevClock::Advance(const std::string& body) {
    const auto json = Platform::ParseBoundedJsonOrDiscarded(body);
    if (json.is_discarded() || !json.is_object() || !json.contains("advanceSeconds") ||
        !json["advanceSeconds"].is_number_integer())
        return Reply{400, R"({"error":"expected advanceSeconds"})"};
    const int64_t seconds = json["advanceSeconds"].get<int64_t>();
    // The limit holds for one request; shifts of several requests add up.
    if (seconds < 0 || seconds > maxAdvanceSeconds) return Reply{400, R"({"error":"advanceSeconds out of range"})"};
    // Seconds become milliseconds: 90 adds 90000.
    shiftMillis += seconds * 1000;
    return Reply{200, nlohmann::json{{"time", NowMillis()}}.dump()};
}

// The route captures this object, so the clock must outlive the routes of the game server.
void DevClock::RegisterWith(GameServer& game) {
    game.AddRoute(DevClockPaths::advance, [this](const std::string& body) { return Advance(body); });
}

}  // namespace Server
