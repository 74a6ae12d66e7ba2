/*
 * Pays out a day of the daily bonus and resets its streak. Validate and Execute ask the same
 * IsRewardAvailable with the same stored time, so the day paid is worked out from the moment the
 * command was built with, not from the clock at execution.
 */
#include "progress/commands/main/DailyBonusCommands.h"

#include "common/Constants.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::Commands::Main {

bool DailyBonusCollectCommand::Validate(Core::App& app) const {
    int32_t dayNum = 0;
    bool lastFailed = false;
    return PlayerOf(app).dailyBonus.IsRewardAvailable(now, dayNum, lastFailed);
}

void DailyBonusCollectCommand::Execute(Core::App& app) {
    Model::Players::Player& player = PlayerOf(app);
    int32_t dayNum = 0;
    bool lastFailed = false;
    if (!player.dailyBonus.IsRewardAvailable(now, dayNum, lastFailed)) return;
    // Day and time are stored together: the next availability check starts from both.
    player.dailyBonus.lastDayNum = dayNum;
    player.dailyBonus.lastRewardTimeSec = now;
    // Days count from 1 and the tables from 0, so day 1 reads index 0 and day 5 index 4. A zero
    // amount adds no reward.
    const int32_t coins = Core::Constants::dailyBonusCoinsRewards.at(dayNum - 1);
    const int32_t gems = Core::Constants::dailyBonusGemsRewards.at(dayNum - 1);
    std::vector<Model::Rewards::Reward> rewards;
    if (coins > 0) rewards.emplace_back(ShortcutsOf(app).hotelCoin(), coins);
    if (gems > 0) rewards.emplace_back(Model::Players::PlayerItemId::gem, gems);
    Model::Rewards::RewardUtils::ApplyRewards(player, app, rewards, RewardType::dailyGiftReward, dayNum);
}

void DailyBonusStartOverCommand::Execute(Core::App& app) {
    auto& bonus = PlayerOf(app).dailyBonus;
    bonus.lastDayNum = 0;
    bonus.lastRewardTimeSec = 0;
}

}  // namespace Core::Commands::Main
