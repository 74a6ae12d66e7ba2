#pragma once
// Starts a level: a life (unless the level is a tutorial one), a new attempt, and
// the win streak counts as broken should the game stop before the level ends.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Model::Level {
class LevelMeta;
}

namespace Core::Commands::GameLevel {

class GameStartCommand final : public Command {
public:
    // Reads the server clock: the life is taken at this moment.
    explicit GameStartCommand(const Model::Level::LevelMeta& levelMeta);
    GameStartCommand(bool tutorialLife, int64_t now) : tutorialLife(tutorialLife), now(now) {}

    // Refused, with an error line, while the player has no life.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    const bool tutorialLife;
    const int64_t now;  // Unix s
};

}  // namespace Core::Commands::GameLevel
