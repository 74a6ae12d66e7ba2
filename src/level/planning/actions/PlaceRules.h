#pragma once
// Rules the places share: the wait before a guest may order again, the text of
// optional ticks and the error of a transition a place kind does not have.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/log/Errors.h"

namespace Model::Director::PlaceRules {

// Ticks left until the earliest new order, never below 0; none without one.
inline std::optional<int32_t> CooldownBeforeNewOrder(std::optional<int32_t> newOrderEarliestTime, int32_t now) {
    if (!newOrderEarliestTime) return std::nullopt;
    return std::max(0, *newOrderEarliestTime - now);
}

inline bool CanGuestOrderNow(std::optional<int32_t> cooldownBeforeNewOrder) {
    return cooldownBeforeNewOrder && *cooldownBeforeNewOrder < 1;
}

// A tick as its number, nothing when absent.
inline std::string TickText(std::optional<int32_t> tick) { return tick ? std::to_string(*tick) : std::string(); }

[[noreturn]] inline void Unsupported() {
    throw Core::Utils::InvalidOperationError("Operation is not valid due to the current state of the object.");
}

}  // namespace Model::Director::PlaceRules
