#pragma once
// What the ideal player's play of a level produces: the context being played and
// the history of every action that succeeded. It executes actions (for real, or
// on a throw-away copy to estimate them), advances the guarded clock, and at the
// end turns the history into one plan per guest.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Either.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/HistoryAction.h"

namespace Core::Utils {
class Random;
}

namespace Model::Director::Scenario {

class Scenario;

class ScenarioState {
public:
    using ActOutcome = Core::Utils::Either<std::string, ActResult>;

    ScenarioState(MutableContextPtr ctx, Core::Utils::Random& random) : ctx(std::move(ctx)), random(&random) {}

    // A success is recorded with the background acts started with it, all at the
    // action's start tick; a failure records nothing (the context keeps what the
    // action changed before it gave up).
    ActOutcome ExecuteAction(const ActPtr& act, const std::vector<BackgroundActPtr>* bgActions = nullptr);
    // On a copy without logging; nothing is recorded and no number is drawn.
    ActOutcome ExecuteActionForEstimation(Act& act, const std::vector<BackgroundActPtr>* bgActions = nullptr) const;
    // One tick, failing with "Error generating scenario. Time limit reached." at
    // the level's time limit.
    void ExecuteTick();
    void ExecuteTicks(int32_t count);

    // Sorted by spawn tick; the spawn ticks and the non-coloured guests draw
    // from the random source.
    std::vector<GuestPlanPtr> CreateGuestPlans();
    std::shared_ptr<Scenario> CreateScenario(int32_t startTime);

    std::vector<HistoryAction> history;
    MutableContextPtr ctx;
    Core::Utils::Random* random;
};

}  // namespace Model::Director::Scenario
