#pragma once
// Joins a level to the planning model: builds the level's timings and static
// context from the hotel scene, the level's design, the upgrades and the
// boosters. The live level builds one with the player's upgrades and boosters;
// plans are made on one with the level's recommended upgrades and no boosters.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/ActiveBoosters.h"
#include "data/tables/LevelMeta.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/timings/DistanceCalculator.h"
#include "level/planning/model/timings/TimingsImpl.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/Scenario.h"
#include "level/planning/scenario/ScenarioGenerator.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/AdmTweaks.h"
#include "level/runtime/scenario/ScenarioPlanning.h"
#include "platform/scene/Ref.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game {

using Model::Director::Upgrades::ActiveUpgrades;

class Game;
class ScenarioPlayer;

// As a part of a running level it also makes the level's plan from its seed, holds
// the tick driver, and replaces the plan for tutorial lessons.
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
    // The part of a running level; the level lends itself with SetLevel.
    explicit GameScenario(Game& game) : game(&game) {}
    void SetLevel(Level value);

    // The level's timings with the given upgrades and the running level's boosters.
    std::shared_ptr<const Model::Director::TimingsImpl> CreateTimings(const ActiveUpgrades& upgrades) const;

    // Fails with an argument error when two places share an id, and with a
    // null-reference error for a hotel without a check-in queue.
    std::shared_ptr<const Model::Director::ContextStaticImpl> CreateContextStatic(const ActiveUpgrades& upgrades,
                                                                                 const ActiveBoosters& boosters,
                                                                                 int32_t maxGuests) const;

    // The static context plans are made on: the recommended upgrades, no boosters.
    std::shared_ptr<const Model::Director::ContextStaticImpl> CreateScenarioContextStatic(int32_t maxGuests) const {
        return CreateContextStatic(Lent().recommendUpgrades, ActiveBoosters{}, maxGuests);
    }

    // --- The running level's plan
    using ScenarioPtr = std::shared_ptr<const Model::Director::Scenario::Scenario>;
    // From a context made on the planning model, the context generation starts from.
    using ContextProvider =
        std::function<const Model::Director::MutableContext*(Model::Director::MutableContext& context)>;

    Game* game = nullptr;
    std::shared_ptr<Model::Director::Scenario::ScenarioGenerator> generator;
    ScenarioPtr scenario;
    Platform::Ref<ScenarioPlayer> player;
    int32_t randomSeed = 0;  // 0: none chosen yet
    // Where fresh seeds come from.
    ScenarioPlanning::SeedSource seedSource = ScenarioPlanning::DefaultSeedSource();

    // Up to 10 attempts (1 for a custom level), a given seed for the first; null when
    // every attempt failed.
    ScenarioPtr CreateScenario(std::shared_ptr<const Model::Director::ContextStatic> scenarioCs,
                               const Model::Director::MutableContext* overrideCtx);
    // A new plan from the next tick on, for the guests still expected, behind the
    // plans still waiting; without one the level ends through the main controller.
    void CreateAndUseNewScenario(const ContextProvider& contextProvider, bool contextAtCurrentTick);
    void CreatePlayer();
    // The live model's timings follow the level's current boosters.
    void UpdateTimings();
    void SetRandomSeed(int32_t value) { randomSeed = value; }
    void SetScenario(ScenarioPtr value) { scenario = std::move(value); }

private:
    std::optional<Level> level;

    const Level& Lent() const;
};

}  // namespace Model::Game
