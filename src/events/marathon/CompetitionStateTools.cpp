/*
 * Works out a marathon's phase afresh on each call from its definition, the player's records, the
 * given time and the approval flag. It stores nothing, and the order of the tests decides between
 * phases that overlap.
 */
#include "events/marathon/CompetitionStateTools.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/HappeningModule.h"
#include "foundation/core/log/Errors.h"

namespace Core::AppModule::Happenings::Marathon {

State CompetitionStateTools::GetState(Core::App& app, int32_t marathonId, int64_t now, bool rewardApproved) {
    const auto meta = app.happeningModule ? app.happeningModule->GetHappeningMeta(marathonId) : nullptr;
    if (!meta) return State::inactive;
    if (meta->tpe != Model::Happenings::HappeningType::marathon) throw Core::Utils::InvalidOperationError("Not a marathon");
    Model::Players::Player* player = app.player();
    // A missing player also yields no record, so the code below the next check can use player
    // directly.
    auto record = player ? player->happenings.GetOrNull(marathonId) : nullptr;
    if (!record) return State::inactive;
    if (meta->IsFinished(*record, now)) return State::finished;
    auto* active = player->marathons.GetActive(marathonId);
    // Comes after the finished test, so a finished record does not return to rewarding even if its
    // group is still there.
    if (meta->IsPassed(now) || record->forcePassed) {
        if (active && active->groupId) return rewardApproved ? State::rewardingApproved : State::rewardingUnapproved;
        return State::finished;
    }
    // Compares enum numbers, so the order of PopupState's values matters; a record without a popup
    // state counts as 0.
    if (record->lastPopupState.value_or(0) < static_cast<int32_t>(PopupState::qualificationRewardReceived))
        return State::qualification;
    if (!active || !active->groupId) return State::noGroup;
    return State::active;
}

}  // namespace Core::AppModule::Happenings::Marathon
