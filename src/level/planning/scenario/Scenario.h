#pragma once
// The plan of a level: the guests in spawn order and the ideal player's actions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/HistoryAction.h"

namespace Model::Director::Scenario {

class Scenario {
public:
    const std::vector<HistoryAction> actions;
    const std::vector<GuestPlanPtr> guestPlans;

    // Every tick moved so that the earliest guest spawns exactly at startTime
    // (a scenario without guests is moved by startTime).
    Scenario(const std::vector<HistoryAction>& actions, const std::vector<GuestPlanPtr>& guestPlans,
             int32_t startTime);

    static std::shared_ptr<Scenario> CreateEmpty();
    // Hand-made plans, moved so that the earliest spawns at tick 0.
    static std::shared_ptr<Scenario> CreateTutorial(const std::vector<GuestPlanPtr>& guestPlans);

    // The smallest spawn time; 0 without plans.
    int32_t GetEarliestGuestSpawn() const { return GetEarliestGuestSpawn(guestPlans); }
    static int32_t GetEarliestGuestSpawn(const std::vector<GuestPlanPtr>& guestPlans);

    std::string GetDebugInfo() const;
};

}  // namespace Model::Director::Scenario
