#pragma once
// The level's life cycle as the rules reach it: the goals snapshot the end rules read,
// and putting the hotel back when play ends. The start room fills it in from its
// `GameLevel` and `GameInit` (start/Parts.cpp).

#include "level/runtime/game/GoalsStatus.h"

namespace Model::Game {

class LevelLife {
public:
    virtual GameGoalsStatus GetGameGoalsStatus() const = 0;
    // The places, order places and stations are reset.
    virtual void ResetHotel() = 0;

protected:
    ~LevelLife() = default;
};

}  // namespace Model::Game
