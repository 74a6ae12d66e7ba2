#pragma once
// The second chance that reopens a lost level: after a failed restriction the
// confetti (and from the second continue the speed booster), after running out of
// time or guests 60 s and 3 guests more (and from the second continue the super
// bloom); the fail counters start again from 0.

#include "level/runtime/game/LevelSecondChance.h"

namespace Model::Game {

class Game;

class GameSecondChance final : public LevelSecondChance {
public:
    explicit GameSecondChance(Game& game) : game(game) {}

    Game& game;

    void ApplySecondChance() override;
    void AddSecondChanceGuests(int32_t toAdd) override;
    void ClearFailValues() override;
};

}  // namespace Model::Game
