#pragma once
// The five-day daily bonus: the day last collected and when. A bonus may be
// collected 18 hours after the last one at the earliest; after day 5 every bonus is
// day 5 again.

#include <cstdint>
#include <optional>

#include "data/player/bonuses/DailyBonusDto.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {

class PlayerDailyBonus {
public:
    static constexpr int32_t periodDays = 5;

    explicit PlayerDailyBonus(const std::optional<DailyBonusDto>& dto = std::nullopt);

    int32_t lastDayNum = 0;         // 0 when never collected
    int64_t lastRewardTimeSec = 0;  // Unix s; 0 when never

    Core::Utils::DateTimeOffset lastRewardTimeOffset() const { return {lastRewardTimeSec * 1000, 0}; }
    bool IsEmpty() const { return lastDayNum == 0 && lastRewardTimeSec == 0; }

    // Whether a bonus may be collected at now (Unix s), the day it would be, and
    // whether more than two days passed since the last one.
    bool IsRewardAvailable(int64_t now, int32_t& nextDayNum, bool& lastFailed) const;
    static int32_t ClampInPeriod(int32_t dayNum) { return dayNum < periodDays ? dayNum : periodDays; }

    // None when empty.
    std::optional<DailyBonusDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
