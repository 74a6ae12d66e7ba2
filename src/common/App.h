#pragma once
// The application record of the run: the player and the modules every part of
// the game reaches through it.

#include <memory>

namespace Model::Players {
class Player;
}
namespace Core::Managers::Analytics {
class StatsModule;
}
namespace Core::AppModule::Happenings {
class HappeningModule;
}
namespace Core::Commands {
class CommandsModule;
}

namespace Core {

class App {
public:
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<Managers::Analytics::StatsModule> stats;
    std::shared_ptr<AppModule::Happenings::HappeningModule> happeningModule;
    std::shared_ptr<Commands::CommandsModule> commands;
};

}  // namespace Core
