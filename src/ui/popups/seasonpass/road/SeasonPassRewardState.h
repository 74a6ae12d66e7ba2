#pragma once
// What a reward of the season's road shows, and how a level column's two rewards
// follow from the player's season-pass state.

#include <cstdint>

namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
}

namespace View::Popups::SeasonPass::RewardRoad {

enum class SeasonPassRewardState : int32_t { locked = 0, available = 1, readyToCollect = 2, collected = 3 };

struct ColumnRewardStates {
    SeasonPassRewardState freeReward;
    SeasonPassRewardState goldReward;
    bool operator==(const ColumnRewardStates&) const = default;
};

// The column of level index i pays out once the player's level exceeds i; its gold
// reward stays locked while the player has no golden ticket.
ColumnRewardStates RewardStatesOf(int32_t levelIdx, const Model::Players::SubStates::PlayerHappeningSeasonPassState& state);

}  // namespace View::Popups::SeasonPass::RewardRoad
