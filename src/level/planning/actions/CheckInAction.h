#pragma once
// The ideal player checks the next guest of the level's queue into a room or a
// sleep capsule, cleaning it first when it is dirty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/planning/actions/CheckInActions.h"
#include "level/planning/model/Act.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Model::Director::Actions {

class CheckInAction final : public Act {
public:
    CheckInAction(int32_t placeId, bool initialGuest) : placeId(placeId), initialGuest(initialGuest) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {placeId}; }
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const int32_t placeId;
    // One of the guests present when the level starts.
    const bool initialGuest;

    // Of the last execution.
    std::optional<CheckInActions> actions;
    bool placeWasDirty = false;
    int32_t checkInStart = 0;
    std::optional<Scenario::GuestSpecialOrder> specialOrder;
    int32_t guestId = 0;
    // Right after the check-in.
    std::vector<int32_t> busyRoomColors;
};

}  // namespace Model::Director::Actions
