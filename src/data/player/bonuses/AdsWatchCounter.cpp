/*
 * Counts advert watches against a limit that returns when the refill time has passed. The queries
 * work out a lapsed period without changing anything; the stored count is cleared only by
 * UpdateAdvCount, which UseAdvWatch runs first.
 */
#include "data/player/bonuses/AdsWatchCounter.h"

#include <algorithm>

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(WatchCounterDto, advWatchCount, adsRefillTimeEnd)
HOTEL_STORED_JSON_RECORD(AdvWatchDto, cinema, upgrades, doubleReward, noLives)

}  // namespace Model::Players

namespace Model::Players::SubStates {

AdsWatchCounter::AdsWatchCounter(const std::optional<WatchCounterDto>& dto, AdsCounterConfig config)
    : config(config) {
    if (!dto) return;
    refillTimeEnd = dto->adsRefillTimeEnd.value_or(0);
    watchCount = dto->advWatchCount.value_or(0);
}

bool AdsWatchCounter::IsWatchLeft(int64_t now) const {
    if (watchCount >= 1 && IsPeriodOver(now)) return true;
    return watchCount < config.maxWatchCount;
}

int32_t AdsWatchCounter::GetWatchLeft(int64_t now) const {
    const int32_t counted = IsPeriodOver(now) && watchCount > 0 ? 0 : watchCount;
    // With a maximum of 5 and 3 watches, 2 are left, or 5 once the period is over. The floor of 0
    // covers a stored count above the configured maximum.
    return std::max(0, config.maxWatchCount - counted);
}

std::optional<int64_t> AdsWatchCounter::GetSecondsLeftToNextAdvRefill(int64_t now) const {
    const int64_t left = refillTimeEnd - now;
    if (watchCount >= 1 && left >= 1) return left;
    return std::nullopt;
}

std::optional<Core::Utils::DateTimeOffset> AdsWatchCounter::GetRefillDateTimeOffset() const {
    const int64_t endMillis = refillTimeEnd * 1000;
    if (Core::Utils::ServerTime::GetTimeUnixMillis() < endMillis) return Core::Utils::DateTimeOffset{endMillis, 0};
    return std::nullopt;
}

void AdsWatchCounter::UseAdvWatch(int64_t now) {
    // Must precede the new end time, which would make the old period look current and keep its
    // count. The limit is not checked here.
    UpdateAdvCount(now);
    watchCount += 1;
    refillTimeEnd = now + config.refillTimeSeconds;
}

void AdsWatchCounter::UpdateAdvCount(int64_t now) {
    if (watchCount > 0 && IsPeriodOver(now)) watchCount = 0;
}

void AdsWatchCounter::SkipSecondsLeftToNextRefill(int64_t seconds) {
    // Reaching the end this way leaves the count in place until the next update.
    if (watchCount > 0) refillTimeEnd = std::max<int64_t>(0, refillTimeEnd - seconds);
}

std::optional<WatchCounterDto> AdsWatchCounter::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    return WatchCounterDto{watchCount, refillTimeEnd};
}

}  // namespace Model::Players::SubStates
