#pragma once
// What runs once the player is loaded, before the hotel: the player's language
// and sound switches, the clock logged, the first commands (the last visit, the
// record's migration to this client's version, the first social record), the
// characters dressed in what the record says they wear, and the player-initialized
// signal. Then the start-up goes on.

#include <functional>
#include <memory>

namespace Core {
class App;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Core::Utils {
class Log;
}
namespace Model::Players {
class Player;
}
namespace World::Hotel::Skins {
class ActiveSkins;
}

namespace Core::AppLifetime {

class PlayerReady {
public:
    // Offsets of the server clock beyond this are reported.
    static constexpr int64_t criticalOffsetMillis = 86'400'000;

    PlayerReady(std::shared_ptr<Core::App> app, std::shared_ptr<Core::AppModule::AppSignals> appSignals);

    static const Core::Utils::Log& log();

    // Synchronous; onFinish runs last. A migration or first social record that the
    // command module refuses throws, and start-up stops there.
    void Init(const std::function<void()>& onFinish);

    // The characters put on what the record says and start building their looks
    // (nobody waits for them; the hero views follow the builds).
    static void Run(World::Hotel::Skins::ActiveSkins& activeSkins, const Model::Players::Player& player);
    // Logs the server time, the device time and their offset.
    static void LogTimeInfo();

private:
    void InitPlayer();

    std::shared_ptr<Core::App> app;
    std::shared_ptr<Core::AppModule::AppSignals> appSignals;
};

}  // namespace Core::AppLifetime
