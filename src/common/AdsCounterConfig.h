#pragma once
// How often one kind of rewarded advert may be watched.

#include <cstdint>

namespace Model::Players::SubStates {

struct AdsCounterConfig {
    int32_t maxWatchCount = 0;      // watches allowed per period
    int32_t refillTimeSeconds = 0;  // length of the period

    bool operator==(const AdsCounterConfig&) const = default;
};

}  // namespace Model::Players::SubStates
