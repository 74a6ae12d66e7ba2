#pragma once
// The plan of one guest: when it spawns, what it orders and when, the room
// colour it wants and its special kind. Plans are shared and not changed after
// they are made, except their orders list, which the generator fills while it
// builds the plan.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/scenario/GuestPlannedOrder.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Model::Director::Scenario {

class GuestPlan;
using GuestPlanPtr = std::shared_ptr<const GuestPlan>;
using GuestPlannedOrders = std::vector<GuestPlannedOrder>;

class GuestPlan {
public:
    int32_t id = 0;
    int32_t spawnTime = 0;
    // Never null; plans made by WithRoomColor share it.
    std::shared_ptr<GuestPlannedOrders> orders;
    std::optional<int32_t> roomColor;
    std::optional<GuestSpecialOrder> specialOrder;
    // The place a side guest goes to.
    std::optional<int32_t> placeId;

    // A null orders list becomes a new empty list.
    GuestPlan(int32_t id, int32_t spawnTime, std::shared_ptr<GuestPlannedOrders> orders = nullptr,
              std::optional<int32_t> roomColor = std::nullopt,
              std::optional<GuestSpecialOrder> specialOrder = std::nullopt,
              std::optional<int32_t> placeId = std::nullopt);
    GuestPlan(int32_t id, int32_t spawnTime, GuestPlannedOrders orders,
              std::optional<int32_t> roomColor = std::nullopt,
              std::optional<GuestSpecialOrder> specialOrder = std::nullopt,
              std::optional<int32_t> placeId = std::nullopt);

    // The same plan with another colour, sharing this plan's orders list.
    GuestPlanPtr WithRoomColor(std::optional<int32_t> roomColor) const;
    // Spawn and order times moved by value, in a new orders list.
    GuestPlanPtr WithTimeAdd(int32_t value) const;
};

}  // namespace Model::Director::Scenario
