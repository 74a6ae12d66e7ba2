/*
 * Builds guest plans and derives changed copies from them. A new colour hands the same orders list
 * on to the copy, so an order appended through one plan shows in both, while a time shift builds a
 * list of its own and leaves the source as it was.
 */
#include "level/planning/scenario/GuestPlan.h"

#include <utility>

namespace Model::Director::Scenario {

// A null list is replaced here, which lets WithTimeAdd dereference orders without a check.
GuestPlan::GuestPlan(int32_t id, int32_t spawnTime, std::shared_ptr<GuestPlannedOrders> orders,
                     std::optional<int32_t> roomColor, std::optional<GuestSpecialOrder> specialOrder,
                     std::optional<int32_t> placeId)
    : id(id),
      spawnTime(spawnTime),
      orders(orders ? std::move(orders) : std::make_shared<GuestPlannedOrders>()),
      roomColor(roomColor),
      specialOrder(specialOrder),
      placeId(placeId) {}

GuestPlan::GuestPlan(int32_t id, int32_t spawnTime, GuestPlannedOrders orders, std::optional<int32_t> roomColor,
                     std::optional<GuestSpecialOrder> specialOrder, std::optional<int32_t> placeId)
    : GuestPlan(id, spawnTime, std::make_shared<GuestPlannedOrders>(std::move(orders)), roomColor, specialOrder,
                placeId) {}

GuestPlanPtr GuestPlan::WithRoomColor(std::optional<int32_t> newRoomColor) const {
    return std::make_shared<const GuestPlan>(id, spawnTime, orders, newRoomColor, specialOrder, placeId);
}

// With value -30, a spawn at 100 and an order at 140 become 70 and 110, so the gap between them
// stays.
GuestPlanPtr GuestPlan::WithTimeAdd(int32_t value) const {
    GuestPlannedOrders shifted;
    shifted.reserve(orders->size());
    for (const auto& order : *orders) shifted.push_back(order.WithTimeAdd(value));
    return std::make_shared<const GuestPlan>(id, spawnTime + value, std::move(shifted), roomColor, specialOrder,
                                             placeId);
}

}  // namespace Model::Director::Scenario
