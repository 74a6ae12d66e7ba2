#pragma once
// Plans a level from a seed by playing an ideal player on the level's model:
// guests arrive as the spawn plan allows, and at every step the player takes
// the possible action that leaves Zev idle the shortest time (a random one among
// equally good ones). The play becomes the level's scenario. It fails, to be
// tried again with another seed, when the play cannot be finished.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GuestSpawnPlan.h"
#include "foundation/core/Random.h"
#include "foundation/core/log/Log.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/GuestSpawnPlanner.h"
#include "level/planning/scenario/ScenarioOrdersGenerator.h"
#include "level/planning/scenario/ScenarioState.h"

namespace Model::Director::Scenario {

class Scenario;

class ScenarioGenerator {
public:
    ScenarioGenerator(std::shared_ptr<const ContextStatic> cs, GuestSpawnPlan guestSpawnPlan);

    // overrideCtx: a fresh context of the same static context advanced to a later
    // tick, to plan the rest of a running level. Every failure is an error.
    std::shared_ptr<Scenario> Generate(int32_t randomSeed, const MutableContext* overrideCtx = nullptr);

    // toAdd extra guests, the first spawning at curTick + 1, with ids after
    // lastGuestId. Only after Generate: it continues the same random source.
    std::vector<GuestPlanPtr> CreateSecondChanceGuestPlans(int32_t lastGuestId, int32_t curTick, int32_t toAdd);

    // The level's number of shows.
    int32_t specialNum = 0;

    // The play of the last Generate.
    const ScenarioState& state() const { return *state_; }

private:
    void Init(const MutableContext* overrideCtx);
    InitialGuestLists<GuestPtr> GuestsToSpawn();
    void PlaceSideGuests();
    void PlaceStartGuests();
    void GenerateActions();
    bool IsScenarioEndReached() const;
    ActPtr GenerateNextRandomAction();
    ActPtr MaybeNextSpawnAction();
    ActPtr ChooseNextDeliveryAction();
    std::vector<ActPtr> GetPotentialActions() const;
    std::vector<ActPtr> GetPotentialDoubleActions();
    std::vector<ActPtr> GetCheckInActions();
    ActPtr ChooseNextActionFromList(const std::vector<ActPtr>& actions, const std::vector<ActPtr>* backup);
    void MaybeAddUnwantedAction(const Act& act, std::vector<BackgroundActPtr>& bgActions);
    ActPtr MakeWaitForUnwantedActionEnds() const;
    std::optional<int32_t> SelectRoomColorForSecondChanceGuest(std::optional<GuestSpecialOrder> special);
    MutableContext& context() const { return *state_->ctx; }
    void Log(const std::string& message) const;

    std::shared_ptr<Core::Utils::Log> log;
    std::shared_ptr<const ContextStatic> cs;
    GuestSpawnPlanner guestSpawnPlanner;
    std::unique_ptr<ScenarioOrdersGenerator> ordersGenerator;
    std::unique_ptr<ScenarioState> state_;
    std::unique_ptr<Core::Utils::Random> random;
    int32_t unwantedOrdersToMake = 0;
};

}  // namespace Model::Director::Scenario
