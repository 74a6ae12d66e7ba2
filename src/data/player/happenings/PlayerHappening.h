#pragma once
// The player's record of one live event: when it was activated, when its popup was
// last shown, whether it is over, and the season-pass and cascade progress.
// Now is Unix seconds.

#include <chrono>
#include <cstdint>
#include <optional>

#include "data/player/happenings/HappeningDto.h"
#include "data/player/happenings/PlayerHappeningCascadeState.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "foundation/core/ServerTime.h"

namespace Model::Happenings {
class HappeningMeta;
}

namespace Model::Players::SubStates {

class PlayerHappening {
public:
    PlayerHappening(int32_t id, Core::Utils::DateTimeOffset activated) : id(id), activated(activated) {}
    explicit PlayerHappening(const HappeningDto& dto);

    int32_t id;
    Core::Utils::DateTimeOffset activated;
    std::optional<int64_t> lastPopupShownDate;  // Unix s
    std::optional<int32_t> lastPopupState;
    bool forcePassed = false;
    bool finished = false;
    PlayerHappeningSeasonPassState seasonPass;
    PlayerHappeningCascadeState cascade;

    // The UTC calendar date of the last popup.
    std::optional<std::chrono::year_month_day> GetLastPopupShownDate() const;
    void SetLastPopupShownDate(std::optional<Core::Utils::DateTimeOffset> value);

    // Once per UTC calendar day.
    bool IsHappeningPopupCanBeShownDaily(int64_t now) const;
    bool IsHappeningPopupCanBeShownDailyAndNotFinished(const Model::Happenings::HappeningMeta& meta, int64_t now) const;
    bool IsHappeningPopupCanBeShownOnceAndNotFinished(const Model::Happenings::HappeningMeta& meta, int64_t now) const;

    HappeningDto ToDto() const;
};

}  // namespace Model::Players::SubStates
