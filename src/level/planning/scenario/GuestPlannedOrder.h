#pragma once
// One order of a planned guest: the tick at which it is placed and the item.

#include <cstdint>

#include "common/ItemId.h"

namespace Model::Director::Scenario {

struct GuestPlannedOrder {
    int32_t time = 0;
    ItemId itemId{};

    GuestPlannedOrder() = default;
    GuestPlannedOrder(int32_t time, ItemId itemId) : time(time), itemId(itemId) {}

    GuestPlannedOrder WithTimeAdd(int32_t value) const { return GuestPlannedOrder(time + value, itemId); }

    bool operator==(const GuestPlannedOrder&) const = default;
};

}  // namespace Model::Director::Scenario
