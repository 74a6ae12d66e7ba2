#pragma once
// The second chance that reopens a lost level: after a failed restriction the
// confetti (and from the second continue the speed booster), after running out of
// time or guests 60 s and 3 guests more (and from the second continue the super
// bloom); the fail counters start again from 0.

#include <cstdint>

namespace Model::Game {

class Game;

class GameSecondChance {
public:
    explicit GameSecondChance(Game& game) : game(game) {}

    Game& game;
    int32_t continuesCount = 0;

    // With the level losing and its clock paused; the level plays again.
    void ApplySecondChance();
    // Plans made by the level's generator from the next tick on, counted as expected.
    void AddSecondChanceGuests(int32_t toAdd);
    void ClearFailValues();
};

}  // namespace Model::Game
