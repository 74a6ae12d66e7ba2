#pragma once
// One delivery: the guest orders, Zev runs the item to it and hands it over.
// It keeps the two ticks the difficulty rule of the planned order tick needs.

#include <cstdint>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Actions {

class OneOrderSubAction {
public:
    // result is left as it is: the delivery run is work, not idling. An order
    // that has run out on arrival is an invalid-operation error.
    void Execute(ContextPlayer& cp, ActResult& result, ItemId itemId, int32_t placeId, int32_t delay);

    // The planned order tick: actionOrderTime moved earlier by a tenth of the
    // difficulty times its slack over the earliest tick still served while green,
    // never before the guest may order.
    int32_t GetOrderTimeUsingDifficulty(int32_t difficulty, int32_t actionOrderTime) const;

    // The earliest tick the guest may order, plus the delay.
    int32_t orderEarliestTime = 0;
    // The earliest tick the guest may order and still be served while green.
    int32_t orderEarliestGreenTime = 0;
};

}  // namespace Model::Director::Actions
