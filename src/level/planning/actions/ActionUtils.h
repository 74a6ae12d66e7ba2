#pragma once
// Helpers the planned actions share: the steps that get Zev an item, merging two
// runs into one, when a guest may order next, the luggage rack, the room colours
// that are taken, the guests' walk to the reception and how the level's
// difficulty brings a guest's arrival forward.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/actions/ConsumeOrProduceItem.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/scenario/GuestSpecialOrder.h"

namespace Core::Utils {
class Random;
}

namespace Model::Director::Entities {
class LuggageRackState;
}

namespace Model::Director::Actions {

class ActionUtils {
public:
    // Built from its end: the take of the item, preceded by what its station
    // needs put in first; empty when Zev already holds the item.
    static ZevSteps GetZevStepsToMakeItem(const Context& ctx, ItemId itemId);
    // One run doing both chains: steps at the same station together, otherwise
    // the nearer next step first (the second chain's on a tie).
    static ZevSteps MergeZevSteps(const Context& ctx, const ZevSteps& steps1, const ZevSteps& steps2);
    // The tick from which the guest at the place can have its next order served
    // (never in the past, except for luggage); none when the place gives none.
    static std::optional<int32_t> GuestNextOrderTime(const Context& ctx, int32_t placeId, bool isLuggage);

    // The hotel must have a luggage rack.
    static std::shared_ptr<const Entities::LuggageRackState> GetLuggageRackState(const Context& ctx);
    static bool IsNextBagForGuest(const Context& ctx, int32_t placeId);
    static bool IsNextBagsFor2Guests(const Context& ctx, int32_t placeId1, int32_t placeId2);

    // In increasing order, the colours of which every room is occupied.
    static std::vector<int32_t> GetBusyRoomColors(const Context& ctx);

    static int32_t GetWalkToCheckInTime(const ContextStatic& cs, std::optional<Scenario::GuestSpecialOrder> specialOrder);
    // The spawn tick of a planned guest checked in at actionTime: late enough to
    // be at the reception by then, and with difficulty up to nearly its whole
    // green reception time earlier. Draws from random only with difficulty >= 1
    // for a guest not placed at the start.
    static int32_t GetSpawnTimeUsingDifficulty(Core::Utils::Random& random, const ContextStatic& cs,
                                               int32_t actionTime, int32_t checkInMinTime, bool initialGuest,
                                               std::optional<Scenario::GuestSpecialOrder> specialOrder);

    // difficulty ÷ 10 × value in single precision, rounded half to even.
    static int32_t DifficultyShare(int32_t difficulty, int32_t value);
};

}  // namespace Model::Director::Actions
