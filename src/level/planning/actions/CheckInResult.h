#pragma once
// Who a check-in sent to a place, and when it happened.

#include <cstdint>
#include <optional>

#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Model::Director::Actions {

struct CheckInResult {
    int32_t guestId = 0;
    std::optional<Scenario::GuestSpecialOrder> guestSpecialOrder;
    // Offset from the action's start at which the guest is checked in at the reception.
    int32_t checkInStart = 0;
};

}  // namespace Model::Director::Actions
