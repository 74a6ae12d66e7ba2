#pragma once
// Whether the level plays itself, and the loop that does it once installed.

#include "level/runtime/ScenarioPlayer.h"

namespace Model::Game {

class Game;

class GameAutoplay {
public:
    explicit GameAutoplay(Game& game) : game(game) {}

    Game& game;
    bool enabled = false;
    // Replays the plan's actions beside the ticks; none until autoplay is installed.
    static inline ScenarioPlayer::AutoplayLoop loop;
};

}  // namespace Model::Game
