#pragma once
// The outside services the start-up starts once the app exists, in their order: the error
// reporter, attribution, push (off until the player's own setting), mobile analytics.
// Here they are stand-ins whose reports go into the game's own analytics queue, so the
// reference server keeps them beside the game's events: "attribution" (the event's name
// and values), "mobileAnalytics" (the event's name) and "crashReport" (an error line of
// the log, at most a few a run).

#include <memory>

namespace Core::Managers::Analytics {
class StatsModule;
}

namespace Core::AppLifetime {

void StartOutsideServices(const std::shared_ptr<Core::Managers::Analytics::StatsModule>& stats);

}  // namespace Core::AppLifetime
