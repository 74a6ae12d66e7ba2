/*
 * Runs the commands that spend gems and coins, move upgrades through delivery, add lives, count
 * adverts and open hotels, and checks the player record after them. An upgrade goes through three
 * steps that must come in order: buying sets a delivery time, activating raises the tier, and
 * applying the visual tier lets the shown tier catch up. A command can refuse in two ways, by a
 * false result from Run or by an InvalidOperationError, and the tests tell them apart. The last
 * test covers the shortcuts, which work out their answers from the same record.
 */
#include "CommandsFixture.h"
#include "data/tables/Upgrades.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"

using namespace ProgressTest;
using namespace Core::Commands::Main;
using Model::GameData::UpgradeId;

namespace {

class HotelAndItemCommandsTest : public CommandsTest {
protected:
    // The first upgrade of hotel 1 and its next tier.
    std::pair<UpgradeId, Model::GameData::Upgrade> NextTier() {
        auto& hotel = player->progress.hotels.Get(1);
        auto& [id, record] = *hotel.upgrades.begin();
        // Capped at the last tier, so the lookup is not asked for one past the table. The result
        // is a copy: it keeps naming the tier that was next at the time of the call, and a test
        // that has activated it must call again.
        return {id, Model::GameData::Upgrades::GetOrFail(id, std::min(record.tier + 1, record.maxTier()))};
    }
    // A reference to the live entry, so tests can both set up and check a delivery through it. The
    // id must exist in hotel 1, since at() throws otherwise.
    Model::Players::SubStates::PlayerUpgrade& Record(UpgradeId id) { return player->progress.hotels.Get(1).upgrades.at(id); }
};

}  // namespace

// Every case is run one gem or coin short, where it must change nothing, and then again as the
// same command object with the missing one added. That pins the price exactly: a booster at 12 is
// refused at 11 and accepted at 12.
TEST_F(HotelAndItemCommandsTest, EverySpendingCommandIsRefusedOnAShortBalance) {
    const auto [upgradeId, tier] = NextTier();
    const auto onItsWay = std::chrono::sys_seconds(std::chrono::seconds(now + 600));
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Core::Commands::Command>()> make;
        // The upgrade costs 50 coins and 4 gems and appears twice, so each currency is short once
        // while the other suffices: 3 gems with 50 coins, then 4 gems with 49 coins.
        int32_t gems, coins;  // just short
    };
    const std::vector<Case> cases = {
        {"secondChance", [] { return std::make_unique<Core::Commands::GameLevel::BuySecondChanceCommand>(1); }, 19, 0},
        {"booster",
         [] {
             return std::make_unique<BuyBoosterCommand>(
                 Model::GameData::BoosterInfo{PlayerItemId::timeBooster, 0, 1, 12, 3}, std::nullopt);
         },
         11, 0},
        {"life", [] { return std::make_unique<BuyLifeCommand>(10); }, 9, 0},
        {"upgradeGems", [tier = tier] { return std::make_unique<BuyUpgradeCommand>(1, tier, 50, 4); }, 3, 50},
        {"upgradeCoins", [tier = tier] { return std::make_unique<BuyUpgradeCommand>(1, tier, 50, 4); }, 4, 49},
        {"speedup",
         [upgradeId = upgradeId] { return std::make_unique<BuyDeliverySpeedupCommand>(1, upgradeId, 6, true); }, 5, 0},
        {"spend", [] { return std::make_unique<SpendItemCommand>(PlayerItemId::gem, 8); }, 7, 0},
    };
    for (const Case& c : cases) {
        // A speed-up needs a delivery on its way; a purchase is refused while one is.
        if (std::string(c.name) == "speedup") Record(upgradeId).deliveryTime = onItsWay;
        else Record(upgradeId).deliveryTime.reset();
        SetCount(PlayerItemId::gem, c.gems);
        SetCount(PlayerItemId::coin1, c.coins);
        // Taken after the balances and the delivery are set, so any difference found later was
        // made by the refused command.
        const auto before = player->ToDto();
        auto command = c.make();
        EXPECT_FALSE(Run(*command)) << c.name;
        EXPECT_EQ(player->ToDto(), before) << c.name;
        // One more gem or coin and it goes through.
        SetCount(PlayerItemId::gem, c.gems + (std::string(c.name) == "upgradeCoins" ? 0 : 1));
        // Only upgradeCoins lacks a coin, going from 49 to 50; the other cases were short of a gem
        // and got it on the line above.
        SetCount(PlayerItemId::coin1, c.coins + (std::string(c.name) == "upgradeCoins" ? 1 : 0));
        EXPECT_TRUE(Run(*command)) << c.name;
        EXPECT_GE(Count(PlayerItemId::gem), 0);
    }
}

TEST_F(HotelAndItemCommandsTest, SpeedUpHalvesTheRemainingDelivery) {
    const auto [upgradeId, tier] = NextTier();
    struct Case {
        int64_t remainingMs;
        bool full;
        int64_t deliveryAfterS;  // from now
        const char* reported;
    };
    // Half of 600,000 ms is 300 s. Half of 3,000 ms is 1,500 ms, which the report keeps in full
    // while the stored delivery, in whole seconds, becomes one second from now. A full speed-up
    // makes the delivery due now and reports a flag instead of a duration.
    const std::vector<Case> cases = {
        {600'000, false, 300, "virtual deliverySpeedUp speedUpMillis=300000"},
        {3'000, false, 1, "virtual deliverySpeedUp speedUpMillis=1500"},
        {600'000, true, 0, "virtual deliverySpeedUp fullSpeedUp=1"},
    };
    for (const Case& c : cases) {
        Record(upgradeId).deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(now + c.remainingMs / 1000));
        // Emptied so that the last entry checked below can only come from this case.
        calls.calls.clear();
        ASSERT_TRUE(Run(BuyDeliverySpeedupCommand(1, upgradeId, 0, c.full)));
        EXPECT_EQ(Record(upgradeId).deliveryTime->time_since_epoch().count(), now + c.deliveryAfterS);
        EXPECT_EQ(calls.calls.back(), c.reported);
    }
    // Nothing on its way: refused before paying.
    Record(upgradeId).deliveryTime.reset();
    const int32_t gems = Count(PlayerItemId::gem);
    // With no delivery the command throws instead of returning false. The price of 1 gem is there
    // so that a payment taken before the failure would show in the balance.
    EXPECT_THROW(Run(BuyDeliverySpeedupCommand(1, upgradeId, 1, true)), Core::Utils::InvalidOperationError);
    EXPECT_EQ(Count(PlayerItemId::gem), gems);
}

TEST_F(HotelAndItemCommandsTest, UpgradeIsBoughtDeliveredAndShown) {
    const auto [upgradeId, tier] = NextTier();
    const int32_t tierBefore = Record(upgradeId).tier;
    SetCount(PlayerItemId::coin1, 1000);
    ASSERT_TRUE(Run(BuyUpgradeCommand(1, tier, 100, 0)));
    EXPECT_EQ(Count(PlayerItemId::coin1), 900);
    // Paying only starts the delivery; the tier stays until activation.
    EXPECT_EQ(Record(upgradeId).tier, tierBefore);
    ASSERT_TRUE(Record(upgradeId).deliveryTime);
    // The table gives the delivery time in minutes, hence the 60. Widening to 64 bits first keeps
    // the product from being computed in 32.
    EXPECT_EQ(Record(upgradeId).deliveryTime->time_since_epoch().count(), now + int64_t{tier.defaultDeliveryTime} * 60);
    ASSERT_TRUE(Run(ActivateUpgradeCommand(1, upgradeId)));
    EXPECT_EQ(Record(upgradeId).tier, tierBefore + 1);
    // The shown tier stays one behind after activation, so the change can be displayed as a step
    // of its own.
    EXPECT_EQ(Record(upgradeId).visualTier, tierBefore);
    // The first activation used up the delivery, so a second one has nothing to take and throws
    // rather than raising the tier twice.
    EXPECT_THROW(Run(ActivateUpgradeCommand(1, upgradeId)), Core::Utils::InvalidOperationError);
    ASSERT_TRUE(Run(ApplyUpgradeVisualTierCommand(1, upgradeId)));
    EXPECT_EQ(Record(upgradeId).visualTier, tierBefore + 1);

    // With the golden ticket the delivery is due at once.
    Core::Commands::ShortcutsOf(app).SetGoldenTicketSource([] { return true; });
    // Asked for again because the activation above moved the owned tier; the earlier copy names a
    // tier already owned.
    const auto [nextId, nextTier] = NextTier();
    ASSERT_TRUE(Run(BuyUpgradeCommand(1, nextTier, 0, 0)));
    EXPECT_EQ(Record(nextId).deliveryTime->time_since_epoch().count(), now);
}

// A lesson brings in a station the player bought and is waiting for: the tier on its way
// is the one the lesson raises, and no delivery is left to raise it past its last tier.
TEST_F(HotelAndItemCommandsTest, ATutorialPurchaseTakesTheDeliveryOnItsWay) {
    const auto [upgradeId, tier] = NextTier();
    const int32_t tierBefore = Record(upgradeId).tier;
    SetCount(PlayerItemId::coin1, 1000);
    ASSERT_TRUE(Run(BuyUpgradeCommand(1, tier, 100, 0)));
    ASSERT_TRUE(Record(upgradeId).deliveryTime);
    // Priced at nothing, so the 100 coins of the first purchase are all the player pays and 900
    // remain. Unlike a usual purchase, it raises both the owned and the shown tier at once, with
    // no activation.
    ASSERT_TRUE(Run(TutorialBuyUpgradeCommand(1, tier, 0, 0)));
    EXPECT_EQ(Record(upgradeId).tier, tierBefore + 1);
    EXPECT_EQ(Record(upgradeId).visualTier, tierBefore + 1);
    EXPECT_FALSE(Record(upgradeId).deliveryTime);
    // The latest possible time stands in for any later moment: even then no upgrade is ready, so
    // nothing can raise this tier again.
    EXPECT_TRUE(player->progress.hotels.Get(1).GetReadyUpgrades(std::chrono::sys_seconds::max()).ToVector().empty());
    EXPECT_EQ(Count(PlayerItemId::coin1), 900);
}

TEST_F(HotelAndItemCommandsTest, LivesBoughtOrWatchedMayExceedTheMaximum) {
    SetCount(PlayerItemId::gem, 10);
    ASSERT_TRUE(Run(BuyLifeCommand(10)));
    // The player starts with the full five lives, so the bought one makes six and the rewarded
    // video below makes seven.
    EXPECT_EQ(player->lives.ContextNow(false).GetCurrentLives(), 6);
    ASSERT_TRUE(Run(LiveRewardedVideoCommand()));
    EXPECT_EQ(player->lives.ContextNow(false).GetCurrentLives(), 7);
}

TEST_F(HotelAndItemCommandsTest, AdvertCounterRefillsAfterItsPeriod) {
    for (int i = 0; i < Core::Constants::adsNoLivesCounterConfig.maxWatchCount; ++i) {
        ASSERT_TRUE(Run(IncrementAdvWatchCounterCommand(AdsCounter::noLives, now)));
    }
    // The limit is reached and the period has not passed, so one more view at the same time is
    // refused.
    EXPECT_FALSE(Run(IncrementAdvWatchCounterCommand(AdsCounter::noLives, now)));
    // Exactly one period after the views, which already counts as refilled.
    const int64_t later = now + Core::Constants::adsNoLivesCounterConfig.refillTimeSeconds;
    ASSERT_TRUE(Run(IncrementAdvWatchCounterCommand(AdsCounter::noLives, later)));
    // The count starts over with this view as the first, instead of going on from the maximum.
    EXPECT_EQ(player->advWatch.noLives.watchCount, 1);
}

TEST_F(HotelAndItemCommandsTest, HotelsEarningsUnlockAndSwitch) {
    const auto t = std::chrono::sys_seconds(std::chrono::seconds(now));
    const std::vector<Model::Rewards::Reward> earnings{{PlayerItemId::coin1, 40}};
    ASSERT_TRUE(Run(HotelCollectEarningsRewardCommand(1, earnings, t)));
    EXPECT_EQ(Count(PlayerItemId::coin1), 140);
    // One second later there are no new earnings to collect, so the same reward is refused even
    // though the command carries it.
    EXPECT_FALSE(Run(HotelCollectEarningsRewardCommand(1, earnings, t + std::chrono::seconds(1))));

    EXPECT_FALSE(Run(SetCurrentHotelCommand(2)));
    UnlockNextHotelCommand early(app);
    EXPECT_FALSE(Run(early));  // hotel 1 is not far enough
    player->progress.hotels.Get(1).level = player->progress.hotels.Get(1).levelForNextHotel + 1;
    UnlockNextHotelCommand first(app), second(app);
    // Both commands were built while hotel 2 was the next to open. Once the first has opened it,
    // the second must not succeed again or go on to another hotel.
    EXPECT_TRUE(Run(first));
    EXPECT_FALSE(Run(second));  // built before the first ran
    EXPECT_TRUE(Run(SetCurrentHotelCommand(2)));
    EXPECT_EQ(Core::Commands::ShortcutsOf(app).hotelId(), 2);
    // Hotel 2 starts at level 1, and the level condition follows it as soon as it is open.
    EXPECT_EQ(Core::Commands::ShortcutsOf(app).levelCond(), (Model::GameData::LevelCond{2, 1}));
}

TEST_F(HotelAndItemCommandsTest, ShortcutsReadTheRecordAtEachCall) {
    auto& shortcuts = Core::Commands::ShortcutsOf(app);
    EXPECT_EQ(shortcuts.maxLives(), 5);
    bool ticket = false;
    // The source captures the flag by reference, so changing the flag afterwards raises the
    // maximum from 5 to 8 without setting the source again.
    shortcuts.SetGoldenTicketSource([&] { return ticket; });
    ticket = true;
    EXPECT_EQ(shortcuts.maxLives(), 8);
    EXPECT_EQ(shortcuts.LivesContextNow().GetCurrentLives(), 8);
    EXPECT_TRUE(player->lives.IsEmpty());  // the stored lives did not change

    player->progress.hotels.CreateNewHotelIfNotExist(2);
    player->progress.hotels.Get(2).level = 7;
    // The player stands in hotel 1 while hotel 2 is the furthest one open. The level condition
    // follows the furthest hotel, giving hotel 2 at level 7, whereas playerHotel follows the
    // current one.
    player->progress.hotels.currentHotelId = 1;
    EXPECT_EQ(shortcuts.levelCond(), (Model::GameData::LevelCond{2, 7}));
    EXPECT_FALSE(shortcuts.isInMaxAvailableHotel());
    EXPECT_EQ(shortcuts.playerHotel().id, 1);
}
