#pragma once
// The dishes of a level a lesson has handed over, made and brought as the level's new
// plan makes them: the lesson had the rest planned anew, and its ideal player's order
// acts show how each dish is made (the stations Zev runs to, in order; a dish the plan
// made only together with another guest's takes its part of that run). The level the
// lesson hands over is not the empty one the plan starts from, so the guests sit in
// other rooms than planned and order at other ticks: each time a room's guest or one
// at an order place asks for a dish, or a room's guest waits for its bag from the
// luggage rack, the plan's way of making it is replayed for that place, as the hero
// steps that taps would make: one order at a time, the one waited for longest first,
// each time Zev is free (again, when it is still waited for after its delivery).
// Check-ins, check-outs, cleaning and the souvenirs stay the taps' work.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "common/ItemId.h"

namespace Model::Director::Actions {
class OrderAction;
}
namespace Model::Director::Scenario {
class Scenario;
}
namespace Model::Game {
class AutoplayReplay;
class Game;
}  // namespace Model::Game

namespace Dev {

class HandBackPlay {
public:
    HandBackPlay();
    ~HandBackPlay();
    HandBackPlay(const HandBackPlay&) = delete;
    HandBackPlay& operator=(const HandBackPlay&) = delete;

    // Called every frame after the hand-back; acts once a tick.
    void Frame(Model::Game::Game& game);

private:
    std::unique_ptr<Model::Game::AutoplayReplay> replay;
    std::shared_ptr<const Model::Director::Scenario::Scenario> learnt;
    // The first way of making each dish the plans showed.
    std::map<Model::Director::ItemId, std::shared_ptr<const Model::Director::Actions::OrderAction>> recipes;
    // The orders waited for, the guest and the number of its order, and the tick each
    // was first seen.
    std::map<std::pair<const void*, int32_t>, int32_t> waiting;
    int32_t lastTick = -1;
};

}  // namespace Dev
