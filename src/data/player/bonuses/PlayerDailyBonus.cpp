/*
 * Restores the daily bonus from its record, decides by the hours since the last reward whether the
 * next may be collected, and writes the state back.
 */
#include "data/player/bonuses/PlayerDailyBonus.h"

#include <algorithm>

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(DailyBonusDto, lastDayNum, lastRewardTimeSec)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerDailyBonus::PlayerDailyBonus(const std::optional<DailyBonusDto>& dto) {
    if (!dto) return;
    lastDayNum = dto->lastDayNum.value_or(0);
    lastRewardTimeSec = dto->lastRewardTimeSec.value_or(0);
}

bool PlayerDailyBonus::IsRewardAvailable(int64_t now, int32_t& nextDayNum, bool& lastFailed) const {
    const double hours = static_cast<double>(now * 1000 - lastRewardTimeOffset().unixMillis) / 3'600'000.0;
    lastFailed = false;
    // While the wait lasts, the day reported is the last one collected, or 1 when there is none.
    nextDayNum = std::max(lastDayNum, 1);
    if (hours < 18) return false;
    nextDayNum = ClampInPeriod(lastDayNum + 1);
    // A gap of 48 hours or more only sets the flag; the day still advances. After day 3, 50 hours
    // give day 4 with lastFailed true, 20 hours give day 4 with false.
    lastFailed = nextDayNum != 1 && hours >= 48;
    return true;
}

std::optional<DailyBonusDto> PlayerDailyBonus::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    return DailyBonusDto{Core::Utils::CommonUtils::IntOrNull(lastDayNum),
                         Core::Utils::CommonUtils::LongOrNull(lastRewardTimeSec)};
}

}  // namespace Model::Players::SubStates
