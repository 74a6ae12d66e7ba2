#pragma once
// A player's taps on a running level, in the window, as targets of a tap script: the
// guest at the desk into a clean room, the check-out and the cleaning
// (LessonAnswers::HandBackTargets), and each dish or bag a guest waits for in a room:
// the stations the level's plan makes it at, in turn, then the room, each once Zev has
// nothing left to do (and once more when the room still asks a while after). A dish no
// station of the hotel makes is noted, once for each guest's order.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ItemId.h"
#include "common/EntityId.h"

namespace Model::Director::Scenario {
class Scenario;
}
namespace Model::Game {
class Game;
}

namespace HotelApp {

class PlayerTaps {
public:
    // The targets to tap on this frame (none on most frames: a player taps a few times a second).
    std::vector<std::string> Targets(Model::Game::Game& game, int frame);
    // "room 2: esSandwich", for each order met that no station of the level's hotel makes.
    const std::vector<std::string>& unmakeable() const { return unmakeable_; }

private:
    void Learn(Model::Game::Game& game);

    std::shared_ptr<const Model::Director::Scenario::Scenario> learnt;
    // The stations each dish is made at, in turn, as the plan first made it.
    std::map<Model::Director::ItemId, std::vector<Model::Director::EntityId>> recipes;
    // The orders answered (the guest and its order's number, -1 for its bag) and the tick of the answer.
    std::map<std::pair<const void*, int32_t>, int32_t> served;
    std::vector<std::string> unmakeable_;
    std::map<std::pair<const void*, int32_t>, bool> notedUnmakeable;
    int32_t lastOrderTick = -1000;
    // The tick each check-in, check-out and cleaning target was last tapped.
    std::map<std::string, int32_t> tapped;
    // The level played, and its tick when last tapped.
    const Model::Game::Game* level = nullptr;
    int32_t lastTick = -1;
};

}  // namespace HotelApp
