#include "data/player/happenings/HappeningMeta.h"

#include "data/player/happenings/PlayerHappening.h"

namespace Model::Happenings {

Core::Utils::DateTimeOffset HappeningMeta::GetFinishTime(Core::Utils::DateTimeOffset activated) const {
    if (durationTillEnd) return end;
    return {activated.unixMillis + int64_t{durationMinutes} * 60'000, activated.offsetMinutes};
}

bool HappeningMeta::IsFinished(const Model::Players::SubStates::PlayerHappening& state, int64_t now) const {
    return state.finished || now * 1000 > GetFinishTime(state.activated).unixMillis;
}

}  // namespace Model::Happenings
