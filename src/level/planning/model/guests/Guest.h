#pragma once
// A guest of the planned level with the items it will still order.

#include <cstdint>
#include <optional>
#include <string>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Model::Director {

class Guest {
public:
    virtual ~Guest() = default;

    virtual int32_t id() const = 0;
    // None when the guest will order nothing more.
    virtual std::optional<ItemId> nextOrderItemId() const = 0;
    virtual std::optional<Scenario::GuestSpecialOrder> specialOrder() const = 0;
    // The same guest without its next order item.
    virtual GuestPtr WithNextOrderUsed() const = 0;

    virtual std::string ToString() const = 0;
};

}  // namespace Model::Director
