/*
 * Moves the player's advert reel through its slots and pays out what they hold. Activation clears
 * the position and the counters, and taking a slot advances the position, pays its direct rewards
 * and may count a chest. Gifts from chests are paid later, as long as fewer have been applied than
 * received. All state lives in the player's advReel, and the remaining commands overwrite single
 * fields of it.
 */
#include "progress/commands/main/AdvReelCommands.h"

#include <fmt/format.h>

#include "common/Constants.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Main {
namespace {

// One booster as text for the command's arguments: for id 1 and count 3 it gives 1, a colon, the
// booster's own text, then x3.
std::string BoosterInfoText(const SetAdvReelBoosterInfosCommand::BoosterInfo& info) {
    return fmt::format("{}:{}x{}", info.id, ArgText::Of(info.boosterId), info.count);
}

}  // namespace

void ActivateAdvReelCommand::Execute(Core::App& app) {
    auto& reel = PlayerOf(app).advReel;
    reel.lastActivation = activated;
    // A new run starts with no cooldown. Both gift counters return to 0 together below, so no gift
    // of the previous run can still be collected.
    reel.lastCooldown.reset();
    reel.currentSlotId = 0;
    reel.rewardsReceived = 0;
    reel.rewardsApplied = 0;
}

std::vector<Command::Arg> ActivateAdvReelCommand::Args() const { return {{"activated", ArgText::Of(activated)}}; }

void UpdateAdvReelCurrentSlotIdCommand::Execute(Core::App& app) {
    auto& reel = PlayerOf(app).advReel;
    // The test looks at the stored position, not the new one: a reel that has reached the end
    // stays there until an activation puts it back to 0.
    if (reel.currentSlotId < Core::Constants::advReelRewardsCount) reel.currentSlotId = currentSlotId;
}

std::vector<Command::Arg> UpdateAdvReelCurrentSlotIdCommand::Args() const {
    return {{"currentSlotId", ArgText::Of(currentSlotId)}};
}

bool TakeAdvReelSlotCommand::Validate(Core::App& app) const {
    const auto& reel = PlayerOf(app).advReel;
    // Slots count from 0 and must be taken in order, since only the current one is accepted.
    // Taking a slot moves the position on, so the same slot cannot be taken twice in one run.
    return slot >= 0 && slot < Core::Constants::advReelRewardsCount && reel.currentSlotId == slot;
}

void TakeAdvReelSlotCommand::Execute(Core::App& app) {
    auto& player = PlayerOf(app);
    auto& reel = player.advReel;
    // A chest is only counted here; CollectAdvReelGiftCommand pays its gift.
    if (chest) reel.rewardsReceived += 1;
    // After the last slot this equals advReelRewardsCount, a position that Validate accepts for no
    // slot: with 5 slots, taking slot 4 stores 5.
    reel.currentSlotId = slot + 1;
    // Without a start time the earlier cooldown stays as it was.
    if (cooldownFrom) reel.lastCooldown = *cooldownFrom;
    // The reward's id is the slot's number, counted from 1.
    if (!rewards.empty())
        Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::advReelReward, std::nullopt,
                                                  ArgText::Of(slot + 1));
}

std::vector<Command::Arg> TakeAdvReelSlotCommand::Args() const {
    return {{"slot", ArgText::Of(slot)}, {"chest", ArgText::Of(chest)}, {"cooldownFrom", ArgText::Of(cooldownFrom)}};
}

void ActivateAdvReelCooldownCommand::Execute(Core::App& app) { PlayerOf(app).advReel.lastCooldown = activated; }

std::vector<Command::Arg> ActivateAdvReelCooldownCommand::Args() const {
    return {{"activated", ArgText::Of(activated)}};
}

void AdvReelPopupOnceShownCommand::Execute(Core::App& app) { PlayerOf(app).advReel.isPopupOnceShown = isPopupOnceShown; }

std::vector<Command::Arg> AdvReelPopupOnceShownCommand::Args() const {
    return {{"isPopupOnceShown", ArgText::Of(isPopupOnceShown)}};
}

// Pays the rewards without touching the reel's position or gift counters. The slot used as the
// reward's id is the command's own value and is passed on as it is, not raised by one as in
// TakeAdvReelSlotCommand.
void CollectAdvReelPopupRewardCommand::Execute(Core::App& app) {
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards, RewardType::advReelReward, std::nullopt,
                                              ArgText::Of(currentSlotId));
}

std::vector<Command::Arg> CollectAdvReelPopupRewardCommand::Args() const { return {{"rewards", ArgText::Of(rewards)}}; }

bool CollectAdvReelGiftCommand::Validate(Core::App& app) const {
    const auto& reel = PlayerOf(app).advReel;
    // The difference is the number of gifts still to be collected. With 2 received and 1 applied,
    // one more is allowed; after it the counters are 2 and 2, and the next is refused.
    return reel.rewardsApplied < reel.rewardsReceived;
}

void CollectAdvReelGiftCommand::Execute(Core::App& app) {
    auto& player = PlayerOf(app);
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::advReelReward, std::nullopt,
                                              ArgText::Of(currentSlotId));
    // Without this step Validate would go on accepting the same gift.
    player.advReel.rewardsApplied += 1;
}

std::vector<Command::Arg> CollectAdvReelGiftCommand::Args() const {
    return {{"rewards", ArgText::Of(rewards)}, {"slot", ArgText::Of(currentSlotId)}};
}

void SetAdvReelBoosterInfosCommand::Execute(Core::App& app) { PlayerOf(app).advReel.SetBoosterInfos(boosterInfos); }

std::vector<Command::Arg> SetAdvReelBoosterInfosCommand::Args() const {
    std::string joined;
    // The comma goes in front of each entry but the first, so there is none at the end, and an
    // empty list gives an empty string.
    for (const auto& info : boosterInfos) joined += (joined.empty() ? "" : ",") + BoosterInfoText(info);
    return {{"boosterInfos", joined}};
}

// Replaces the count outright instead of adding to it. The value decides how many gifts
// CollectAdvReelGiftCommand will still allow.
void UpdateAdvReelAppliedRewardsCommand::Execute(Core::App& app) { PlayerOf(app).advReel.rewardsApplied = rewardsApplied; }

std::vector<Command::Arg> UpdateAdvReelAppliedRewardsCommand::Args() const {
    return {{"giftsApplied", ArgText::Of(rewardsApplied)}};
}

void UpdateAdvReelReceivedRewardsCommand::Execute(Core::App& app) {
    // Raising this above rewardsApplied opens gifts for collection; making the two equal closes
    // them.
    PlayerOf(app).advReel.rewardsReceived = rewardsReceived;
}

std::vector<Command::Arg> UpdateAdvReelReceivedRewardsCommand::Args() const {
    return {{"giftsReceived", ArgText::Of(rewardsReceived)}};
}

}  // namespace Core::Commands::Main
