#include "progress/RewardUtils.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/SetABTest10CurrencyConvertedFlagCommand.h"
#include "progress/commands/happenings/SeasonPassTokenStats.h"
#include "services/analytics/StatsModule.h"

namespace Model::Rewards {
namespace {

using Model::Players::Player;

// Takes whole portions of the item away and answers how many there were.
int32_t TakePortions(Player& player, PlayerItemId itemId, int32_t portion) {
    const int32_t amount = player.items.GetAmount(itemId);
    // Less than one portion, zero and negative amounts included, leaves the stack as it is. With
    // 37 held and a portion of 10, 7 stay and the answer is 3; a portion of 1 empties the stack.
    if (amount < portion) return 0;
    player.items.SetAmount(itemId, amount % portion);
    return amount / portion;
}

// Ten tokens make one booster and the remainder waits for a later grant: 13 tokens add 1 booster
// and leave 3.
void ConvertTokens(Player& player, PlayerItemId token, PlayerItemId booster) {
    if (const int32_t n = TakePortions(player, token, 10)) player.items.AddAmount(booster, n);
}

// One for one, added to what the target already holds: 3 coinB1 and 4 coinB2 end as 7 more coin1.
void ConvertCoins(Player& player, PlayerItemId from, PlayerItemId to) {
    if (const int32_t n = TakePortions(player, from, 1)) player.items.AddAmount(to, n);
}

// The caller has already taken the tokens off the player, so every early return here drops them.
void ApplySeasonPassTokens(Core::App& app, int32_t tokens) {
    if (!app.happeningModule) return;
    const auto active = app.happeningModule->GetFirstActiveEventMetaByType(
        Model::Happenings::HappeningType::seasonPass, Core::Utils::ServerTime::GetTimeUnixSeconds());
    // Without a running season pass the tokens are gone.
    if (!active || !active->meta || !active->state) return;
    active->state->seasonPass.ApplyTokensReward(app, *active->meta, tokens);
    // Sent after the tokens are applied, so the counters are read from the updated state.
    Core::Commands::Happenings::SendSeasonPassTokenCounters(app, *active->meta, active->state->seasonPass);
}

}  // namespace

void RewardUtils::ApplyRewards(Player& player, Core::App& app, const std::vector<Reward>& rewards,
                               Core::Commands::Main::RewardType rewardType, std::optional<int32_t> rewardTier,
                               const std::optional<std::string>& rewardId) {
    // All rewards land before the single conversion, so their tokens count together: two rewards
    // of 5 give one booster.
    for (const Reward& reward : rewards) player.items.Apply(reward);
    ConsumeItems(player, app);
    // Analytics gets the rewards as granted, not what they were converted into.
    if (app.stats) app.stats->OnReward(rewards, rewardType, rewardTier, rewardId);
}

void RewardUtils::ConsumeItems(Player& player, Core::App& app) {
    // 90 minutes become 5400 seconds. The product is computed in 64 bits, as from 35,791,395
    // minutes on it no longer fits 32.
    if (const int32_t minutes = TakePortions(player, PlayerItemId::unlimitedLives, 1)) {
        // The maximum of lives plays no part in a grant of unlimited time.
        player.lives.ContextNow(false).AddUnlimitedLives(int64_t{minutes} * 60);
    }
    if (const int32_t coins = TakePortions(player, PlayerItemId::rewardCoin, 1)) {
        // The player's maximum available hotel at this moment decides which region's coin is paid
        // out.
        const int32_t regionId = player.progress.hotels.GetMaxAvailableHotel().hotelInfo().regionId;
        player.items.AddAmount(Model::GameData::Hotels::GetCoinItemByRegion(regionId), coins);
    }
    ConvertTokens(player, PlayerItemId::timeBoosterToken, PlayerItemId::timeBooster);
    ConvertTokens(player, PlayerItemId::moneyBoosterToken, PlayerItemId::moneyBooster);
    ConvertTokens(player, PlayerItemId::speedBoosterToken, PlayerItemId::speedBooster);
    if (const int32_t tokens = TakePortions(player, PlayerItemId::seasonPassTokens, 1)) ApplySeasonPassTokens(app, tokens);
    ConvertCoins(player, PlayerItemId::coinB1, PlayerItemId::coin1);
    ConvertCoins(player, PlayerItemId::coinB2, PlayerItemId::coin1);
    ConvertCoins(player, PlayerItemId::coinB3, PlayerItemId::coin2);
    ConvertCoins(player, PlayerItemId::coinB4, PlayerItemId::coin2);
    // The returned counts are ignored: these stacks are emptied without any effect here.
    for (PlayerItemId cleared : {PlayerItemId::goldenPassAvatar, PlayerItemId::goldenPassLives,
                                 PlayerItemId::goldenPassDelivery}) {
        TakePortions(player, cleared, 1);
    }
}

void RewardUtils::MaybeConvertCurrency(Player& player, Core::App& app) {
    bool holdsOlderCoins = false;
    for (PlayerItemId coin : {PlayerItemId::coinB1, PlayerItemId::coinB2, PlayerItemId::coinB3, PlayerItemId::coinB4}) {
        if (player.items.GetAmount(coin) > 0) holdsOlderCoins = true;
    }
    if (!holdsOlderCoins) return;
    ConsumeItems(player, app);
    if (!app.commands) throw Core::Utils::NullReferenceError("The application has no command module");
    Core::Commands::Main::SetABTest10CurrencyConvertedFlagCommand command(true);
    // Runs after the conversion, so the save that ends an outermost command covers the new
    // balances.
    app.commands->ExecuteOrFail(command);
}

}  // namespace Model::Rewards
