#pragma once
// Where a slot of the cascade stands for the player.

#include <cstdint>

namespace View::Popups::Cascade {

enum class CascadeSlotState : int32_t { received = 0, current = 1, notReceived = 2 };

// received below the current slot, current at it, notReceived above it.
inline CascadeSlotState SlotStateOf(int32_t slot, int32_t currentSlotId) {
    if (slot < currentSlotId) return CascadeSlotState::received;
    return slot == currentSlotId ? CascadeSlotState::current : CascadeSlotState::notReceived;
}

}  // namespace View::Popups::Cascade
