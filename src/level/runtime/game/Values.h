#pragma once
// The counters of a running level: what was earned and what failed. Every Add
// announces the counters on the bus; the fail counters change silently.

#include <cstdint>

#include "common/GoalType.h"
#include "data/tables/cascade/CascadeTarget.h"
#include "data/player/happenings/MarathonTarget.h"

namespace Model::Game {

class GameValues {
public:
    using CascadeTarget = Core::AppModule::Happenings::Cascade::CascadeTarget;
    using MarathonTarget = Core::AppModule::Happenings::Marathon::MarathonTarget;

    int32_t guestsChecked = 0;
    int32_t roomColorMatched = 0;
    int32_t coins = 0;
    int32_t likes = 0;
    int32_t smiles = 0;
    int32_t noBanishFails = 0;
    int32_t noTrashFails = 0;
    int32_t noExpireFails = 0;
    int32_t foodServed = 0;
    int32_t roomsCleaned = 0;

    // Adds the deltas, then fires GameValuesChangedEvent (also when all are 0).
    void Add(int32_t guestsCheckedDelta, int32_t roomColorMatchedDelta, int32_t coinsDelta, int32_t likesDelta,
             int32_t smilesDelta, int32_t foodServedDelta, int32_t roomsCleanedDelta);

    // Out-of-range errors for values outside the enumerations.
    int32_t GetValue(Model::Level::GoalType goalType) const;
    int32_t GetMarathonScore(MarathonTarget target) const;
    int32_t GetCascadeScore(CascadeTarget target) const;
    // Without the change event (the in-level admin panel).
    void AddValuesByCascadeTarget(CascadeTarget target, int32_t count);

    void IncrementNoBanishFails() { ++noBanishFails; }
    void IncrementNoTrashFails() { ++noTrashFails; }
    void IncrementNoExpireFails() { ++noExpireFails; }

private:
    int32_t& CascadeCounter(CascadeTarget target);
};

}  // namespace Model::Game
