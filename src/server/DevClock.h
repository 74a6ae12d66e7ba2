#pragma once
// The server's clock for development runs: the real clock moved forward by what a
// developer tool asked for (POST /api/v1/dev/clock {"advanceSeconds": N}, forward
// only, answered with {"time": ms}). Only a server started with --dev-clock offers
// the route; any other server's clock is the real one.

#include <atomic>
#include <cstdint>
#include <string>

#include "server/GameServer.h"

namespace Server {

namespace DevClockPaths {
inline constexpr const char* advance = "/api/v1/dev/clock";
}

class DevClock {
public:
    static constexpr int64_t maxAdvanceSeconds = 366LL * 86400;

    int64_t NowMillis() const;
    GameServer::Clock Clock() const {
        return [this] { return NowMillis(); };
    }
    Reply Advance(const std::string& body);
    void RegisterWith(GameServer& game);

private:
    std::atomic<int64_t> shiftMillis{0};
};

}  // namespace Server
