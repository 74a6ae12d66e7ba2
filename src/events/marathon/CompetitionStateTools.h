#pragma once
// The marathon's phase from its definition, the player's records and the clock.

#include <cstdint>

#include "events/marathon/MarathonStates.h"

namespace Core {
class App;
}

namespace Core::AppModule::Happenings::Marathon {

class CompetitionStateTools {
public:
    // First match: no usable definition, inactive; not a marathon, fails "Not a
    // marathon"; no record, inactive; finished, finished; passed (or forced): with a
    // group rewarding (approved or not), else finished; the qualification reward not
    // claimed, qualification; without a group, noGroup; else active.
    static State GetState(Core::App& app, int32_t marathonId, int64_t now, bool rewardApproved);
};

}  // namespace Core::AppModule::Happenings::Marathon
