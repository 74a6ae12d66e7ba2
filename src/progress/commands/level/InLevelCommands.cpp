// The commands of a level's end and of what is bought or used in it.
#include "common/App.h"
#include "common/Constants.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/commands/level/DoubleRewardForVideoAdsCommand.h"
#include "progress/commands/level/GameLoseCommand.h"
#include "progress/commands/level/UseBoosterCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/achievements/AchievementsModule.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::GameLevel {
namespace {

using Model::Players::PlayerItemId;

// Reports coins that the caller has already added to the player; it changes no balance itself, and
// does nothing without the stats module.
void ReportCoins(Core::App& app, PlayerItemId coin, int32_t coins, Main::RewardType type) {
    if (app.stats) app.stats->OnReward({Model::Rewards::Reward(coin, coins)}, type, std::nullopt, std::nullopt);
}

}  // namespace

void GameLoseCommand::Execute(Core::App& app) {
    // Checked first, so that a loss without results fails before any coins are added.
    if (!results) throw Core::Utils::NullReferenceError("A lost level needs the level's results");
    const PlayerItemId coin = ShortcutsOf(app).hotelCoin();
    // False selects the amount for a loss. As with a win, this is the level's single base
    // evaluation, so the answer is kept for both the grant and the report.
    const int32_t coins = results->EvaluateBaseRewards(false);
    PlayerOf(app).items.AddAmount(coin, coins);
    if (app.achievementModule) {
        app.achievementModule->SetResetAfterRestart(Model::AchievementsModel::AchievementType::winLevelsInARow, false);
    }
    ReportCoins(app, coin, coins, Main::RewardType::levelLoseReward);
}

std::vector<Command::Arg> GameLoseCommand::Args() const {
    return {{"hotel", ArgText::Of(level.hotelId)}, {"level", ArgText::Of(level.levelNum)}};
}

// The cost grows in step with the defeat number: at 20 gems each, the third second chance costs 3
// * 20 = 60. costGems is declared, and so initialised, before the defeatNumber member; the product
// reads the parameter of the same name, which hides the member. Renaming the parameter alone would
// make it read a member not yet set.
BuySecondChanceCommand::BuySecondChanceCommand(int32_t defeatNumber)
    : costGems(defeatNumber * Core::Constants::secondChanceGemCost), defeatNumber(defeatNumber) {}

bool BuySecondChanceCommand::Validate(Core::App& app) const {
    // A defeat number of 0 would cost nothing and a negative one would make Execute add gems, so
    // both are refused. A balance exactly equal to the cost is enough.
    return defeatNumber >= 1 && PlayerOf(app).items.GetAmount(PlayerItemId::gem) >= costGems;
}

void BuySecondChanceCommand::Execute(Core::App& app) {
    // The balance is not tested again here; Validate must have passed. This method only takes the
    // payment and reports it, and does not touch the level's time or guests.
    PlayerOf(app).items.AddAmount(PlayerItemId::gem, -costGems);
    if (app.stats) {
        app.stats->OnVirtualCurrencyPurchase("secondChance", {{"defeatNumber", defeatNumber}},
                                             {{PlayerItemId::gem, costGems}}, std::nullopt);
    }
}

std::vector<Command::Arg> BuySecondChanceCommand::Args() const {
    return {{"costGems", ArgText::Of(costGems)}, {"defeatNumber", ArgText::Of(defeatNumber)}};
}

bool DoubleRewardForVideoAdsCommand::Validate(Core::App& app) const {
    (void)app;
    // The advert reward repeats the base reward, so the base must be evaluated first. Once Execute
    // has evaluated the advert reward, the last test refuses a second run. The null test also
    // covers Execute, which uses results directly.
    return results && results->baseRewardsEvaluated() && !results->videoAdsRewardEvaluated();
}

void DoubleRewardForVideoAdsCommand::Execute(Core::App& app) {
    const PlayerItemId coin = ShortcutsOf(app).hotelCoin();
    const int32_t coins = results->EvaluateVideoAdsReward();
    PlayerOf(app).items.AddAmount(coin, coins);
    ReportCoins(app, coin, coins, Main::RewardType::levelWinAdReward);
}

void UseBoosterCommand::Execute(Core::App& app) {
    Model::Players::SubStates::PlayerItems& items = PlayerOf(app).items;
    items.AddAmount(playerItemId, -1);
    // Counts boosters used, apart from the stock: the line above lowers the amount held, while
    // this number goes up by one with each use.
    ++items.spendStats[playerItemId];
}

std::vector<Command::Arg> UseBoosterCommand::Args() const { return {{"playerItemId", ArgText::Of(playerItemId)}}; }

}  // namespace Core::Commands::GameLevel
