/*
 * Passes a season-pass token reward, with this pass state, to the installed rule, and throws when
 * none is installed, so the tokens are not dropped silently.
 */
#include "events/seasonpass/PlayerHappeningSeasonPassState.h"

#include "foundation/core/Errors.h"

namespace Model::Players::SubStates {

void PlayerHappeningSeasonPassState::ApplyTokensReward(Core::App& app, const Model::Happenings::HappeningMeta& meta,
                                                       int32_t count) {
    if (!tokensRewardRule) throw Core::Utils::NotImplementedError("Season-pass tokens have no rule installed");
    tokensRewardRule(app, meta, *this, count);
}

}  // namespace Model::Players::SubStates
