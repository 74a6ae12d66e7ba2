#pragma once
// Zev's run through a chain of stations, done while the record is made: he runs
// to each station, waits for its item, uses it. Afterwards it is a record of
// when he set off for each station (offsets from the owning action's start).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/planning/actions/ConsumeOrProduceItem.h"
#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Actions {

class RunToEntityAndInteractChain {
public:
    // A chain built wrong (an item Zev does not hold, a station without the
    // recipe or without a producing time) is an invalid-operation error; a
    // station refusing its use stops the chain with failReason.
    RunToEntityAndInteractChain(ContextPlayer& cp, const ZevSteps& chain, int32_t timeStart);

    int32_t waitForItemsTime = 0;
    std::vector<std::pair<int32_t, EntityId>> zevActions;
    std::optional<std::string> failReason;

    bool failed() const { return failReason.has_value(); }
};

}  // namespace Model::Director::Actions
