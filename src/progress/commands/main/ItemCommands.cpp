/*
 * Takes payment from the player's item balances and gives the bought goods in return, or grants a
 * life or gems without a price. Where there is a price, Validate compares it with the balance and
 * Execute subtracts it without checking again, so Validate has to pass first. Gem purchases are
 * also reported to the stats module when there is one.
 */
#include "progress/commands/main/ItemCommands.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Main {
namespace {

using Model::Players::PlayerItemId;

int32_t Gems(Core::App& app) { return PlayerOf(app).items.GetAmount(PlayerItemId::gem); }

}  // namespace

std::string SpendItemCommand::ToString() const {
    return fmt::format("CommandName: {0} resourceId: {1} amount: {2}", Command::ToString(), ArgText::Of(itemId),
                       amount);
}

// A negative amount is refused because Execute negates it: -5 would add 5 items. An amount of 0
// passes even with an empty balance.
bool SpendItemCommand::Validate(Core::App& app) const {
    return amount >= 0 && PlayerOf(app).items.GetAmount(itemId) >= amount;
}

void SpendItemCommand::Execute(Core::App& app) { PlayerOf(app).items.AddAmount(itemId, -amount); }

std::vector<Command::Arg> SpendItemCommand::Args() const {
    return {{"itemId", ArgText::Of(itemId)}, {"amount", ArgText::Of(amount)}};
}

// The cost must not be negative, since Execute would then add gems. With a cost of 30, a balance
// of 30 passes and 29 does not.
bool BuyBoosterCommand::Validate(Core::App& app) const {
    return boosterInfo.boosterGemCost >= 0 && Gems(app) >= boosterInfo.boosterGemCost;
}

void BuyBoosterCommand::Execute(Core::App& app) {
    auto& items = PlayerOf(app).items;
    items.AddAmount(PlayerItemId::gem, -boosterInfo.boosterGemCost);
    items.AddAmount(boosterInfo.boosterId, boosterInfo.countByPurchase);
    // The balances are already changed here, so a run without a stats module still completes the
    // purchase.
    if (app.stats) {
        const std::string name = ArgText::Of(boosterInfo.boosterId);
        app.stats->OnVirtualCurrencyPurchase(name, {{name, boosterInfo.countByPurchase}},
                                             {{PlayerItemId::gem, boosterInfo.boosterGemCost}}, uiContext);
    }
}

std::vector<Command::Arg> BuyBoosterCommand::Args() const {
    return {{"boosterId", ArgText::Of(boosterInfo.boosterId)},
            {"gemsCost", ArgText::Of(boosterInfo.boosterGemCost)},
            {"countByPurchase", ArgText::Of(boosterInfo.countByPurchase)}};
}

bool BuyLifeCommand::Validate(Core::App& app) const { return costGems >= 0 && Gems(app) >= costGems; }

void BuyLifeCommand::Execute(Core::App& app) {
    PlayerOf(app).items.AddAmount(PlayerItemId::gem, -costGems);
    ShortcutsOf(app).LivesContextNow().AddLives(1, false);
    if (app.stats) {
        app.stats->OnVirtualCurrencyPurchase("life", {{"life", 1}}, {{PlayerItemId::gem, costGems}}, std::nullopt);
    }
}

std::vector<Command::Arg> BuyLifeCommand::Args() const { return {{"costGems", ArgText::Of(costGems)}}; }

void LiveRewardedVideoCommand::Execute(Core::App& app) { ShortcutsOf(app).LivesContextNow().AddLives(1, false); }

// Returns a reference into the player's record, so a use counted through it changes the record
// itself.
Model::Players::SubStates::AdsWatchCounter& CounterOf(Core::App& app, AdsCounter counter) {
    auto& watch = PlayerOf(app).advWatch;
    switch (counter) {
        case AdsCounter::cinema: return watch.cinema;
        case AdsCounter::upgrades: return watch.upgrades;
        case AdsCounter::doubleReward: return watch.doubleReward;
        case AdsCounter::noLives: return watch.noLives;
    }
    // Reached only by a number outside the enum, such as 4, which is then counted as cinema.
    return watch.cinema;
}

// Check and use share the command's nowSeconds, so both judge the same moment even if the clock
// moves between them.
bool IncrementAdvWatchCounterCommand::Validate(Core::App& app) const {
    return CounterOf(app, counter).IsWatchLeft(nowSeconds);
}

void IncrementAdvWatchCounterCommand::Execute(Core::App& app) { CounterOf(app, counter).UseAdvWatch(nowSeconds); }

void TutorialAddGemsCommand::Execute(Core::App& app) { PlayerOf(app).items.AddAmount(PlayerItemId::gem, gemCount); }

std::vector<Command::Arg> TutorialAddGemsCommand::Args() const { return {{"gemCount", ArgText::Of(gemCount)}}; }

}  // namespace Core::Commands::Main
