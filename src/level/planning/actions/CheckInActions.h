#pragma once
// The work the check-in actions share: waiting for a place about to be left,
// cleaning it (by either cleaning strategy), Zev's valet-parking run and the
// check-in itself. Made anew for every execution of an action.

#include <cstdint>
#include <optional>

#include "level/planning/actions/CheckInResult.h"
#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "platform/math/Vector.h"

namespace Model::Director::Actions {

class CheckInActions {
public:
    CheckInActions(ContextPlayer& cp, int32_t timeStart) : cp(&cp), timeStart(timeStart) {}

    // Waits for an occupied place's check-out (counted from the action's start,
    // as Zev idle); false when the place cannot take a guest.
    bool CheckAndWaitForPlace(ActResult& result, int32_t placeId);
    void CleanPlaces(ActResult& result, int32_t placeId1, std::optional<int32_t> placeId2);
    // The next guest of the level's queue into the place.
    CheckInResult CheckInGuest(int32_t placeId);

    ContextPlayer* cp;
    int32_t timeStart;
    std::optional<RunToEntityAndInteractChain> grabCleanerActions;
    int32_t cleanRoomStart = 0;
    bool clean1First = false;
    std::optional<int32_t> valetStart;

private:
    void CleanPlacesCommon(ActResult& result, int32_t placeId1, std::optional<int32_t> placeId2);
    void CleanPlacesGarbageRecycling(int32_t placeId1, std::optional<int32_t> placeId2);
    // Which of two places is cleaned first: the nearer one, place 1 on a tie.
    bool Place1First(int32_t placeId1, int32_t placeId2) const;
    void RunAndCleanPlace(int32_t placeId);
    void RunAndTakeGarbageBag(int32_t placeId);
    void RunToValetParking();
    void DriveToGarage();
    void RunTo(Platform::Vector3 to, ZevState state);
};

}  // namespace Model::Director::Actions
