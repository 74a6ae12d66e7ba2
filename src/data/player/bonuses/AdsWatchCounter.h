#pragma once
// Watches of one kind of rewarded advert: up to maxWatchCount per period, and every
// watch starts a new full period, so the allowance comes back only after a whole
// period without watching. Times are Unix seconds; the period is over once fewer
// than one second of it is left.

#include <cstdint>
#include <optional>

#include "common/AdsCounterConfig.h"
#include "data/player/bonuses/AdvWatchDto.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {

class AdsWatchCounter {
public:
    AdsWatchCounter(const std::optional<WatchCounterDto>& dto, AdsCounterConfig config);

    int64_t refillTimeEnd = 0;  // the last watch's time + the period; 0 when never watched
    int32_t watchCount = 0;     // watches in the current period
    AdsCounterConfig config;    // not stored

    bool IsEmpty() const { return refillTimeEnd == 0 && watchCount == 0; }
    bool IsWatchLeft(int64_t now) const;
    int32_t GetWatchLeft(int64_t now) const;
    bool IsRefillReady(int64_t now) const { return IsPeriodOver(now) && watchCount > 0; }
    // None unless a watch was counted and at least one second of its period is left.
    std::optional<int64_t> GetSecondsLeftToNextAdvRefill(int64_t now) const;
    // The end of the period while the server's current time lies before it.
    std::optional<Core::Utils::DateTimeOffset> GetRefillDateTimeOffset() const;

    void UseAdvWatch(int64_t now);
    // Clears the count of a period that is over.
    void UpdateAdvCount(int64_t now);
    void SkipSecondsLeftToNextRefill(int64_t seconds);

    // None when empty.
    std::optional<WatchCounterDto> ToDto() const;

private:
    bool IsPeriodOver(int64_t now) const { return refillTimeEnd - now < 1; }
};

}  // namespace Model::Players::SubStates
