/*
 * Takes an upgrade from purchase to display. Buying pays and sets a delivery time, a speed-up
 * moves that time nearer, activation clears it and raises the tier, and a last command brings the
 * visual tier level with the real one. The delivery time doubles as the state: while it is set, a
 * purchase is on its way, so no second one is accepted and activation is possible. The tutorial
 * purchase does all of this in one step.
 */
#include "progress/commands/main/UpgradeCommands.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Main {
namespace {

using Model::Players::PlayerItemId;
using Model::Players::SubStates::PlayerUpgrade;

PlayerUpgrade& UpgradeOf(Core::App& app, int32_t hotelId, Model::GameData::UpgradeId upgradeId) {
    return PlayerOf(app).progress.hotels.Get(hotelId).upgrades.at(upgradeId);
}

std::chrono::sys_time<std::chrono::milliseconds> NowMillis() {
    return std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(Core::Utils::ServerTime::GetTimeUnixMillis()));
}

// Negative costs are refused because Pay negates them and would add currency. Both balances must
// suffice: for 300 coins and 2 gems, a player with 500 coins and 1 gem is refused.
bool Covers(Core::App& app, int32_t costCoins, int32_t costGems) {
    auto& items = PlayerOf(app).items;
    return costCoins >= 0 && costGems >= 0 && items.GetAmount(ShortcutsOf(app).hotelCoin()) >= costCoins &&
           items.GetAmount(PlayerItemId::gem) >= costGems;
}

// Does not check the balances; Covers is the matching check.
void Pay(Core::App& app, int32_t costCoins, int32_t costGems) {
    auto& items = PlayerOf(app).items;
    items.AddAmount(ShortcutsOf(app).hotelCoin(), -costCoins);
    items.AddAmount(PlayerItemId::gem, -costGems);
}

std::vector<Command::Arg> PurchaseArgs(int32_t hotelId, const Model::GameData::Upgrade& upgrade, int32_t costCoins,
                                       int32_t costGems) {
    return {{"hotelId", ArgText::Of(hotelId)},
            {"upgradeId", ArgText::Of(upgrade.id)},
            {"tier", ArgText::Of(upgrade.tier)},
            {"costCoins", ArgText::Of(costCoins)},
            {"costGems", ArgText::Of(costGems)}};
}

std::vector<Command::Arg> UpgradeArgs(int32_t hotelId, Model::GameData::UpgradeId upgradeId) {
    return {{"hotelId", ArgText::Of(hotelId)}, {"upgradeId", ArgText::Of(upgradeId)}};
}

}  // namespace

// Only the tier after the bought one may be bought, once, and not past the table's
// last: a second purchase would pay twice for one delivery, and an activation past
// the last tier leaves the hotel with a tier no level can be planned with.
bool BuyUpgradeCommand::Validate(Core::App& app) const {
    const auto& hotels = PlayerOf(app).progress.hotels;
    // Hotel and upgrade are checked for presence before their records are looked up, so an unknown
    // id gives a refusal rather than a failed lookup.
    if (!hotels.HasHotelId(hotelId)) return false;
    const auto& upgrades = hotels.Get(hotelId).upgrades;
    if (!upgrades.contains(upgrade.id)) return false;
    const PlayerUpgrade& record = upgrades.at(upgrade.id);
    // With a record at tier 1 and a last tier of 3, only tier 2 passes; at tier 3, tier 4 is the
    // next one but lies past the last, so nothing can be bought.
    if (record.deliveryTime || upgrade.tier != record.tier + 1 || upgrade.tier > record.maxTier()) return false;
    return Covers(app, costCoins, costGems);
}

void BuyUpgradeCommand::Execute(Core::App& app) {
    // Delivery times are kept in whole seconds, so the milliseconds are dropped: bought at 100.9 s
    // with 5 minutes of delivery, the upgrade is due at 400 s.
    const auto now = std::chrono::floor<std::chrono::seconds>(NowMillis());
    const PlayerItemId coin = ShortcutsOf(app).hotelCoin();
    Pay(app, costCoins, costGems);
    // The golden ticket is looked up at purchase; the resulting time is stored, so a ticket gained
    // later does not change this delivery.
    const int32_t minutes = upgrade.DeliveryTime(ShortcutsOf(app).hasGoldenTicket());
    UpgradeOf(app, hotelId, upgrade.id).deliveryTime = now + std::chrono::minutes(minutes);
    if (app.stats) {
        app.stats->OnVirtualCurrencyPurchase(ArgText::Of(upgrade.id), {{"tier", upgrade.tier}},
                                             {{coin, costCoins}, {PlayerItemId::gem, costGems}}, std::nullopt);
    }
}

std::vector<Command::Arg> BuyUpgradeCommand::Args() const { return PurchaseArgs(hotelId, upgrade, costCoins, costGems); }

void TutorialBuyUpgradeCommand::Execute(Core::App& app) {
    Pay(app, costCoins, costGems);
    PlayerUpgrade& record = UpgradeOf(app, hotelId, upgrade.id);
    // Tier and visual tier rise together, so neither activation nor a separate visual step is
    // needed afterwards.
    record.tier += 1;
    record.visualTier = record.tier;
    // A tier the player bought and that is still on its way is the one raised here: its
    // delivery has come, or it would raise the upgrade a second time, past its last tier.
    record.deliveryTime.reset();
}

std::vector<Command::Arg> TutorialBuyUpgradeCommand::Args() const {
    return PurchaseArgs(hotelId, upgrade, costCoins, costGems);
}

bool BuyDeliverySpeedupCommand::Validate(Core::App& app) const {
    return gems >= 0 && PlayerOf(app).items.GetAmount(PlayerItemId::gem) >= gems;
}

void BuyDeliverySpeedupCommand::Execute(Core::App& app) {
    const auto now = NowMillis();
    PlayerUpgrade& record = UpgradeOf(app, hotelId, upgradeId);
    // Checked before the gems are taken, so a failed speed-up costs nothing.
    if (!record.deliveryTime) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("Unable to speed: deliveryTime is null. UpgradeId: {0}", ArgText::Of(upgradeId)));
    }
    PlayerOf(app).items.AddAmount(PlayerItemId::gem, -gems);
    std::map<std::string, double> purchase;
    if (fullSpeedup) {
        // Rounded down, so the delivery is already due at the present moment and not up to a
        // second later.
        record.deliveryTime = std::chrono::floor<std::chrono::seconds>(now);
        purchase["fullSpeedUp"] = 1;
    } else {
        // Example: at 10,400 ms with delivery at 20 s, 9,600 ms remain and half is 4,800; 15,200
        // ms is then stored as 15 s.
        const std::chrono::milliseconds remaining = *record.deliveryTime - now;
        const auto half = std::chrono::milliseconds(std::llround(static_cast<double>(remaining.count()) / 2.0));
        // The record keeps whole seconds.
        record.deliveryTime = std::chrono::floor<std::chrono::seconds>(now + half);
        // Reports the time saved before the rounding to seconds, 4,800 ms in that example.
        purchase["speedUpMillis"] = static_cast<double>((remaining - half).count());
    }
    if (app.stats) {
        app.stats->OnVirtualCurrencyPurchase("deliverySpeedUp", purchase, {{PlayerItemId::gem, gems}}, std::nullopt);
    }
}

std::vector<Command::Arg> BuyDeliverySpeedupCommand::Args() const {
    return {{"hotelId", ArgText::Of(hotelId)}, {"upgradeId", ArgText::Of(upgradeId)}, {"gems", ArgText::Of(gems)}};
}

void ActivateUpgradeCommand::Execute(Core::App& app) {
    PlayerUpgrade& record = UpgradeOf(app, hotelId, upgradeId);
    // Clearing the time below makes a repeated activation fail here, so one purchase raises the
    // tier once. The time is not compared with the clock in this method.
    if (!record.deliveryTime) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("Cannot activate upgrade: deliveryTime is null for hotelId:{0}, upgradeId:{1}", hotelId,
                        ArgText::Of(upgradeId)));
    }
    record.deliveryTime.reset();
    record.tier += 1;
}

std::vector<Command::Arg> ActivateUpgradeCommand::Args() const { return UpgradeArgs(hotelId, upgradeId); }

// Activation leaves visualTier behind on purpose of this step: until it runs, the record holds
// both the old look and the new tier. Running it again changes nothing.
void ApplyUpgradeVisualTierCommand::Execute(Core::App& app) {
    PlayerUpgrade& record = UpgradeOf(app, hotelId, upgradeId);
    record.visualTier = record.tier;
}

std::vector<Command::Arg> ApplyUpgradeVisualTierCommand::Args() const { return UpgradeArgs(hotelId, upgradeId); }

}  // namespace Core::Commands::Main
