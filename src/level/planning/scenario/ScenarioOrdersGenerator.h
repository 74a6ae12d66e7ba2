#pragma once
// Decides before the play what every guest of a level will order: how many of
// the level's orders go to side guests, which regular guests order nothing,
// who orders, and which item each order is, with fixed numbers of food orders
// and of orders of the level's certain items.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/model/guests/InitialGuestLists.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Core::Utils {
class Random;
}

namespace Model::Director::Scenario {

class ScenarioState;

class ScenarioOrdersGenerator {
public:
    ScenarioOrdersGenerator(const ContextStatic& cs, const ScenarioState& state, Core::Utils::Random& random)
        : cs(&cs), state(&state), random(&random) {}

    // One item list per regular guest (by index) and per side guest. Called once.
    InitialGuestLists<std::vector<ItemId>> PrepareGuestOrderTypes(
        const std::map<int32_t, GuestSpecialOrder>& specialOrders);

    // One order's item: food while foodOrders lasts, then certain items while
    // certainOrders lasts, then a common item (any of the level's items for a
    // second chance). The counters are the caller's and are decremented here.
    std::optional<ItemId> NextRandomOrderType(int32_t& foodOrders, int32_t& certainOrders, bool forSecondChance);

    const ContextStatic* cs;
    const ScenarioState* state;
    Core::Utils::Random* random;
    std::vector<ItemId> commonGuestOrderItems;
    std::vector<ItemId> foodGuestOrderItems;
    std::vector<ItemId> certainGuestOrderItems;
    int32_t sideGuestOrders = 0;
    int32_t commonGuestOrders = 0;
    int32_t sleepers = 0;
    int32_t foodOrders = 0;
    int32_t certainOrders = 0;
    std::vector<int32_t> potentialOrderIndices;
    std::vector<int32_t> orderIndices;
};

}  // namespace Model::Director::Scenario
