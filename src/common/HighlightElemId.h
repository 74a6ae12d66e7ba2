#pragma once
// The ids by which the tutorial's highlights name screen elements; an element carries
// its id in a HighlightElementId component.

#include <cstdint>

namespace View::Components {

enum class HighlightElemId : int32_t {
    none = 0,  // never on screen
    uiGameScreenGuestCount = 20006,
    uiGameTimer = 20011,
    uiHands = 20012,
    myHotelsFirstHotelSlot = 70001,
    loseLevelGuest = 80000,
    loseLevelEntity = 80001,
    wardrobeFirstSuitBtn = 120000,  // the put-on button of the wardrobe's "Casual" suit
};

}  // namespace View::Components
