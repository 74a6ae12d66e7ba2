#pragma once
// Decides, while a level is planned, how many waiting guests may come in now and
// which places the next guest may be checked into, following the level's spawn
// plan. Every random choice draws from the plan's source.

#include <cstdint>

#include "common/GuestSpawnPlan.h"
#include "foundation/core/Enumerator.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Core::Utils {
class Random;
}

namespace Model::Director::Scenario {

class GuestSpawnPlanner {
public:
    explicit GuestSpawnPlanner(GuestSpawnPlan plan) : plan(plan) {}

    // 0 to maxSpawn: below the plan's minimum the hotel is topped up; above it,
    // with the plan's probability the free places may be filled.
    int32_t CanSpawnSomeGuestsNow(const Context& ctx, Core::Utils::Random& random, int32_t maxSpawn) const;

    // The places into which the guest at position skipGuests of the queue may
    // check in, in random order: clean ones first, then a limited number of dirty
    // ones, or every fitting place when allowInAnyState. Lazy: a number is drawn
    // only for each element taken. ctx and random must outlive the sequence.
    Core::Utils::Enumerator<int32_t> GetPlacesToSpawn(const Context& ctx, Core::Utils::Random& random,
                                                      bool allowInAnyState, int32_t skipGuests) const;

    // How many dirty places may be offered; an unknown clean strategy is an
    // out-of-range error.
    static int32_t GetMaxDirtyRoomsToSpawn(const Context& ctx);

    const GuestSpawnPlan plan;
};

}  // namespace Model::Director::Scenario
