#pragma once
// The level's guests as a whole: how many are still expected to reach the check-in.

#include <cstdint>

namespace Model::Game {

class Game;

class GameGuests {
public:
    explicit GameGuests(Game& game) : game(game) {}

    Game& game;
    // Guests still expected; starts at the level's guests.
    int32_t counter = 0;

    void DecreaseGuestCounter() { --counter; }
    void IncreaseGuestCounter(int32_t count) { counter += count; }
};

}  // namespace Model::Game
