#pragma once
// The definition of one live event, as far as the player's records need it: its
// kind and when a player's event finishes.

#include <cstdint>
#include <string>

#include "common/HappeningType.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {
class PlayerHappening;
}

namespace Model::Happenings {

class HappeningMeta {
public:
    int32_t id = 0;
    HappeningType tpe = HappeningType::unsupported;
    std::string name;
    Core::Utils::DateTimeOffset end;
    int32_t durationMinutes = 0;
    bool durationTillEnd = false;  // every player's event ends at `end`

    // `end`, or the activation plus the duration.
    Core::Utils::DateTimeOffset GetFinishTime(Core::Utils::DateTimeOffset activated) const;
    // Marked finished, or now (Unix s) lies after the finish time of its activation.
    bool IsFinished(const Model::Players::SubStates::PlayerHappening& state, int64_t now) const;
};

}  // namespace Model::Happenings
