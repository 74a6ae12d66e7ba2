#pragma once
// Joins a level to the planning model: builds the level's timings and static
// context from the hotel scene, the level's design, the upgrades and the
// boosters. The live level builds one with the player's upgrades and boosters;
// plans are made on one with the level's recommended upgrades and no boosters.

#include <cstdint>
#include <memory>

#include "common/ActiveBoosters.h"
#include "data/tables/LevelMeta.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/timings/DistanceCalculator.h"
#include "level/planning/model/timings/TimingsImpl.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/GameAdmTweaks.h"
#include "platform/scene/Ref.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game {

using Model::Director::Upgrades::ActiveUpgrades;

class GameScenario {
public:
    // What the running level lends the scenario.
    struct Level {
        Platform::Ref<World::Hotel::Hotels::HotelObj> hotel;  // its places numbered
        std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
        Model::Director::DistanceCalculatorPtr distanceCalculator;
        ActiveBoosters boosters;  // those of the running level
        GameAdmTweaks admTweaks;
        ActiveUpgrades recommendUpgrades;
    };

    // Fails with a null-reference error for a level without hotel, level design
    // or distance calculator.
    explicit GameScenario(Level level);

    // The level's timings with the given upgrades and the running level's boosters.
    std::shared_ptr<const Model::Director::TimingsImpl> CreateTimings(const ActiveUpgrades& upgrades) const;

    // Fails with an argument error when two places share an id, and with a
    // null-reference error for a hotel without a check-in queue.
    std::shared_ptr<const Model::Director::ContextStaticImpl> CreateContextStatic(const ActiveUpgrades& upgrades,
                                                                                 const ActiveBoosters& boosters,
                                                                                 int32_t maxGuests) const;

    // The static context plans are made on: the recommended upgrades, no boosters.
    std::shared_ptr<const Model::Director::ContextStaticImpl> CreateScenarioContextStatic(int32_t maxGuests) const {
        return CreateContextStatic(level.recommendUpgrades, ActiveBoosters{}, maxGuests);
    }

private:
    Level level;
};

}  // namespace Model::Game
