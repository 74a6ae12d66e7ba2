/*
 * Builds the four advert counters from one stored record and gathers them back into it. The
 * constructor pairs each stored member with its own limit, and ToDto gives none once IsEmpty holds
 * for all four.
 */
#include "data/player/bonuses/PlayerAdvWatch.h"

#include "common/Constants.h"

namespace Model::Players::SubStates {
namespace {

// A missing record and a missing counter both give none, so each counter is built the same way in
// either case.
template <class Member>
std::optional<WatchCounterDto> CounterOf(const std::optional<AdvWatchDto>& dto, Member member) {
    if (!dto) return std::nullopt;
    return (*dto).*member;
}

}  // namespace

PlayerAdvWatch::PlayerAdvWatch(const std::optional<AdvWatchDto>& dto)
    : cinema(CounterOf(dto, &AdvWatchDto::cinema), Core::Constants::adsCinemaCounterConfig),
      upgrades(CounterOf(dto, &AdvWatchDto::upgrades), Core::Constants::adsUpgradesCounterConfig),
      doubleReward(CounterOf(dto, &AdvWatchDto::doubleReward), Core::Constants::adsDoubleRewardCounterConfig),
      noLives(CounterOf(dto, &AdvWatchDto::noLives), Core::Constants::adsNoLivesCounterConfig) {}

bool PlayerAdvWatch::IsEmpty() const {
    return cinema.IsEmpty() && upgrades.IsEmpty() && doubleReward.IsEmpty() && noLives.IsEmpty();
}

std::optional<AdvWatchDto> PlayerAdvWatch::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    return AdvWatchDto{cinema.ToDto(), upgrades.ToDto(), doubleReward.ToDto(), noLives.ToDto()};
}

}  // namespace Model::Players::SubStates
