#pragma once
// How a level fills the hotel with guests: the guests placed at the very start,
// the guests the hotel should hold at least, and the percent chance of filling
// the free places when more guests could come.

#include <cstdint>

namespace Model::Director::Scenario {

struct GuestSpawnPlan {
    int32_t startGuests = 0;
    int32_t minGuests = 0;
    int32_t spawnProbability = 0;

    bool operator==(const GuestSpawnPlan&) const = default;
};

}  // namespace Model::Director::Scenario
