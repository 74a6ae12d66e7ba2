/*
 * Derives the states of a level's free and gold rewards from the player's season pass progress.
 */
#include "ui/popups/seasonpass/road/SeasonPassRewardState.h"

#include "data/player/happenings/PlayerHappeningSeasonPassState.h"

namespace View::Popups::SeasonPass::RewardRoad {

// At player level 3, index 2 is ready or collected, while index 3 is still available.
ColumnRewardStates RewardStatesOf(int32_t levelIdx, const Model::Players::SubStates::PlayerHappeningSeasonPassState& state) {
    const auto reached = [&](bool isGold) {
        return state.IsRewardCollected(levelIdx, isGold) ? SeasonPassRewardState::collected
                                                         : SeasonPassRewardState::readyToCollect;
    };
    ColumnRewardStates states{SeasonPassRewardState::available, SeasonPassRewardState::available};
    if (levelIdx < state.level()) states = {reached(false), reached(true)};
    // Comes last so that a missing ticket overrides even a reached gold reward.
    if (!state.hasGoldenTicket()) states.goldReward = SeasonPassRewardState::locked;
    return states;
}

}  // namespace View::Popups::SeasonPass::RewardRoad
