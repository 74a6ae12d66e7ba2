#pragma once
// The limits of the four kinds of rewarded advert.

#include <optional>

#include "data/player/bonuses/AdsWatchCounter.h"
#include "data/player/bonuses/AdvWatchDto.h"

namespace Model::Players::SubStates {

class PlayerAdvWatch {
public:
    // Each counter from its stored member, with its limit from the game constants.
    explicit PlayerAdvWatch(const std::optional<AdvWatchDto>& dto = std::nullopt);

    AdsWatchCounter cinema;
    AdsWatchCounter upgrades;      // speeding up an upgrade delivery
    AdsWatchCounter doubleReward;  // doubling a level's win reward
    AdsWatchCounter noLives;       // a life from the no-lives popup

    bool IsEmpty() const;
    // None when all four counters are empty.
    std::optional<AdvWatchDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
