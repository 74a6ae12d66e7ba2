#pragma once
// The game's analytics in the app scope: the events' module over the batch queue, which
// sends to the analytics address of the service settings (the reference server when the
// game runs one), its envelope's facts read from the app's modules.

#include <memory>

namespace Core {
class App;
}
namespace Core::Managers::Analytics {
class StatsModule;
}

namespace Core::AppLifetime {

// Not owning the record: the record holds the module. Raises the launch's events.
std::shared_ptr<Core::Managers::Analytics::StatsModule> MakeGameStats(Core::App& app);

}  // namespace Core::AppLifetime
