#pragma once
// The ideal player checks the next two guests of the level's queue into two
// places in one go.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/planning/actions/CheckInActions.h"
#include "level/planning/model/Act.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Model::Director::Actions {

class DoubleCheckInAction final : public Act {
public:
    DoubleCheckInAction(int32_t placeId1, int32_t placeId2) : placeId1(placeId1), placeId2(placeId2) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {placeId1, placeId2}; }
    // The spawn cooldown between the two check-ins is skipped when either guest
    // comes by valet parking; for the second guest that is known from the
    // previous execution (the estimate precedes the real run).
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const int32_t placeId1;
    const int32_t placeId2;

    // Of the last execution.
    std::optional<CheckInActions> actions;
    int32_t checkInStart1 = 0;
    int32_t checkInStart2 = 0;
    bool place1WasDirty = false;
    bool place2WasDirty = false;
    std::optional<Scenario::GuestSpecialOrder> specialOrder1;
    std::optional<Scenario::GuestSpecialOrder> specialOrder2;
    int32_t guestId1 = 0;
    int32_t guestId2 = 0;
    // Before both check-ins.
    std::vector<int32_t> busyRoomColors;
};

}  // namespace Model::Director::Actions
