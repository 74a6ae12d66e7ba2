/*
 * Loads and saves the cascade progress, finds the current slot's target and decides whether the
 * main or the start popup may appear. On load, stored rewards go through RewardOf, which parses
 * the item names and takes the look from the built-in slot rewards; ToDto writes back just slot
 * ids, names and amounts. The static checks take the whole active event because they need its
 * definition and the player's record together, and answer none or false when either is missing.
 */
#include "data/player/happenings/PlayerHappeningCascadeState.h"

#include <fmt/format.h>

#include "data/player/happenings/ActiveHappening.h"
#include "data/tables/cascade/CascadeInfo.h"
#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Log.h"

namespace Model::Players::SubStates {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeReward;
using Core::AppModule::Happenings::Cascade::CascadeRewards;

const Core::Utils::Log& playerHappeningCascadeStateLog() {
    static const Core::Utils::Log logger("PlayerHappeningCascadeState");
    return logger;
}

// Works all or nothing: one unknown item drops the slot's whole reward, so a partial reward is
// never returned.
std::optional<CascadeReward> RewardOf(const CascadeItemDto& stored) {
    // Surplus amounts are ignored, but too few would make the loop below read past the end of the
    // vector.
    if (stored.amounts.size() < stored.playerItemIds.size()) {
        playerHappeningCascadeStateLog().warn(fmt::format("Skipped the waiting reward of slot {0}: {1} items, {2} amounts", stored.cascadeSlotId,
                               stored.playerItemIds.size(), stored.amounts.size()));
        return std::nullopt;
    }
    CascadeReward reward;
    reward.id = stored.cascadeSlotId;
    for (size_t i = 0; i < stored.playerItemIds.size(); ++i) {
        const auto item = Core::Utils::TryParse<PlayerItemId>(stored.playerItemIds[i]);
        if (!item) {
            playerHappeningCascadeStateLog().warn(fmt::format("Skipped the waiting reward of slot {0}: unknown item {1}", stored.cascadeSlotId,
                                   stored.playerItemIds[i]));
            return std::nullopt;
        }
        reward.rewards.emplace_back(*item, stored.amounts[i]);
    }
    // The stored form keeps no look: the slot's own reward tells it.
    const auto& slots = CascadeRewards::rewards();
    // Slot ids count from 1 and the table from 0, so id 1 reads slots[0]. An id outside the table
    // keeps its items and leaves the type and look at their defaults.
    if (reward.id >= 1 && reward.id <= static_cast<int32_t>(slots.size())) {
        const CascadeReward& slot = slots[static_cast<size_t>(reward.id - 1)];
        reward.type = slot.type;
        reward.rewardSkin = slot.rewardSkin;
    }
    return reward;
}

// The result points into the event's definition and must not outlive it.
const Model::Happenings::HappeningMetaCascade* SectionOf(const Model::Happenings::ActiveHappening& ah) {
    if (!ah.meta || !ah.meta->cascade) return nullptr;
    return &*ah.meta->cascade;
}

}  // namespace

PlayerHappeningCascadeState::PlayerHappeningCascadeState(const std::optional<PlayerHappeningCascadeStateDto>& dto) {
    if (!dto) return;
    currentSlotId = dto->currentSlotId;
    lastCollectedTargetCount = dto->lastCollectedTargetCount;
    lastSavedTargetCount = dto->lastSavedTargetCount;
    // This date is in Unix milliseconds, unlike the event record's lastPopupShownDate, which is in
    // seconds.
    if (dto->lastStartPopupShownDate) lastStartPopupShownDate = Core::Utils::DateTimeOffset{*dto->lastStartPopupShownDate, 0};
    // Stored order is kept. A skipped reward does not enter the state, so the next ToDto writes
    // the list without it.
    for (const CascadeItemDto& stored : dto->notAppliedRewards)
        if (auto reward = RewardOf(stored)) notAppliedCascadeRewards.push_back(std::move(*reward));
}

PlayerHappeningCascadeStateDto PlayerHappeningCascadeState::ToDto() const {
    PlayerHappeningCascadeStateDto dto;
    dto.currentSlotId = currentSlotId;
    dto.lastCollectedTargetCount = lastCollectedTargetCount;
    dto.lastSavedTargetCount = lastSavedTargetCount;
    if (lastStartPopupShownDate) dto.lastStartPopupShownDate = lastStartPopupShownDate->unixMillis;
    for (const CascadeReward& reward : notAppliedCascadeRewards) {
        CascadeItemDto item;
        item.cascadeSlotId = reward.id;
        // Names and amounts are added in pairs, which keeps both lists the same length, as
        // RewardOf expects on load.
        for (const auto& one : reward.rewards) {
            item.playerItemIds.push_back(Model::Players::ToString(one.itemId));
            item.amounts.push_back(one.count);
        }
        dto.notAppliedRewards.push_back(std::move(item));
    }
    return dto;
}

std::optional<PlayerHappeningCascadeState::CascadeTarget> PlayerHappeningCascadeState::GetCurrentTarget(
    const Model::Happenings::ActiveHappening& ah) {
    const auto* section = SectionOf(ah);
    if (!section || !section->cascadeInfo || !ah.state) return std::nullopt;
    return section->cascadeInfo->GetSlotTargetOrNull(ah.state->cascade.currentSlotId);
}

bool PlayerHappeningCascadeState::IsMainPopupCanBeShownOnceAndNotFinished(const Model::Happenings::ActiveHappening& ah,
                                                                          int64_t now) {
    if (!ah.meta || !ah.state) return false;
    const PlayerHappeningCascadeState& cascade = ah.state->cascade;
    // The once-only check reads the event's general popup date, not lastStartPopupShownDate, so
    // setting that date anywhere uses up this popup too. A waiting reward holds the popup back
    // until the list is empty.
    return ah.state->IsHappeningPopupCanBeShownOnceAndNotFinished(*ah.meta, now) && cascade.currentSlotId > 0 &&
           cascade.notAppliedCascadeRewards.empty();
}

bool PlayerHappeningCascadeState::IsStartPopupCanBeShownOnceAndNotFinished(const Model::Happenings::ActiveHappening& ah,
                                                                           int64_t now) {
    if (!ah.meta || !ah.state) return false;
    const PlayerHappeningCascadeState& cascade = ah.state->cascade;
    // Requires slot 0 where the main popup requires a slot above 0, so the two are never allowed
    // at the same moment.
    return !ah.meta->IsFinished(*ah.state, now) && !cascade.lastStartPopupShownDate && cascade.currentSlotId == 0;
}

}  // namespace Model::Players::SubStates
