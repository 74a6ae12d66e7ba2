// The purchase of an upgrade tier, and the grants that go with a progress marker:
// each is taken once, whatever is run again.
#include "CommandsFixture.h"
#include "data/tables/Upgrades.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/UpgradeCommands.h"

using namespace ProgressTest;
using namespace Core::Commands::Main;
using Model::GameData::UpgradeId;

namespace {

class GrantCommandsTest : public CommandsTest {
protected:
    // Hands out a reference into the player's record, so a test that writes through it changes
    // what the commands will read.
    Model::Players::SubStates::PlayerHotel& Hotel(int32_t id) { return player->progress.hotels.Get(id); }
};

TEST_F(GrantCommandsTest, AnUpgradeTierIsBoughtOnceAndNeverPastTheTable) {
    // Bound by reference to the first entry of hotel 1's upgrades: writing to record sets the
    // player's state, and record shows what the commands did without being looked up again.
    auto& [upgradeId, record] = *Hotel(1).upgrades.begin();
    const auto& meta = Model::GameData::Upgrades::Get(upgradeId);
    const auto soon = std::chrono::sys_seconds(std::chrono::seconds(now + 60));
    struct Case {
        const char* name;
        int32_t ownedTier;
        bool onItsWay;
        // The tier the command asks for, which need not follow from the owned one: the refused
        // cases ask for a tier that is owned, lower, two ahead or already at the end.
        int32_t boughtTier;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"next tier", meta.minTier, false, meta.minTier + 1, true},
        {"the tier already owned", meta.minTier + 1, false, meta.minTier + 1, false},
        {"a tier below the owned one", meta.maxTier, false, meta.minTier, false},
        {"next tier while one is on its way", meta.minTier, true, meta.minTier + 1, false},
        {"the last tier", meta.maxTier - 1, false, meta.maxTier, true},
        {"past the last tier", meta.maxTier, false, meta.maxTier, false},
        {"skipping a tier", meta.minTier, false, meta.minTier + 2, false},
    };
    for (const Case& c : cases) {
        // The whole state is set again for every case, because an accepted purchase leaves coins
        // spent and a delivery pending that would decide the next one.
        record.tier = c.ownedTier;
        record.visualTier = c.ownedTier;
        record.deliveryTime = c.onItsWay ? std::optional(soon) : std::nullopt;
        SetCount(PlayerItemId::coin1, 500);
        // The price is 100 coins and no gems, so an accepted purchase leaves 400 of the 500 and a
        // refused one all 500.
        EXPECT_EQ(Run(BuyUpgradeCommand(1, meta.Get(c.boughtTier), 100, 0)), c.accepted) << c.name;
        EXPECT_EQ(Count(PlayerItemId::coin1), c.accepted ? 400 : 500) << c.name;
    }
}

TEST_F(GrantCommandsTest, RepeatedBuyAndActivateRoundsStopAtTheLastTier) {
    auto& [upgradeId, record] = *Hotel(1).upgrades.begin();
    const auto& meta = Model::GameData::Upgrades::Get(upgradeId);
    SetCount(PlayerItemId::coin1, 10'000);
    int bought = 0;
    // The number of rounds must be at least the number of tiers to buy, or the last tier is not
    // reached and the checks below fail. The rounds left over ask for the last tier again and must
    // be refused.
    for (int round = 0; round < 7; ++round) {
        // As a shop would ask: the tier after the owned one, the last when there is none.
        if (Run(BuyUpgradeCommand(1, meta.Get(std::min(record.tier + 1, meta.maxTier)), 10, 0))) ++bought;
        // A purchase is refused while a delivery is pending, so the tier has to be activated
        // within the round for the next round to buy.
        if (record.deliveryTime) {
            ASSERT_TRUE(Run(ActivateUpgradeCommand(1, upgradeId)));
        }
    }
    EXPECT_EQ(record.tier, meta.maxTier);
    EXPECT_EQ(bought, meta.maxTier - meta.minTier);
    // Ties the coins to the accepted purchases at 10 each, so a refused round that still took its
    // price would show here.
    EXPECT_EQ(Count(PlayerItemId::coin1), 10'000 - 10 * bought);
    EXPECT_NO_THROW(Hotel(1).GetActiveUpgradeList());
}

TEST_F(GrantCommandsTest, TheChapterGiftComesWithItsMarkerOnce) {
    Hotel(1).level = 7;
    // The marker stands one behind the level, which is what makes the gift due. The command moves
    // it to 7 together with the credit, and that leaves nothing due for a second run.
    Hotel(1).chapterLevel = 6;
    const std::vector<Model::Rewards::Reward> gift{{PlayerItemId::gem, 8}};
    const int32_t gems = Count(PlayerItemId::gem);
    ASSERT_TRUE(Run(HotelChapterGiftCommand(1, gift)));
    EXPECT_EQ(Hotel(1).chapterLevel, 7);
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 8);
    // Run again (a second run of the routine, a replay after a restart): refused.
    EXPECT_FALSE(Run(HotelChapterGiftCommand(1, gift)));
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 8);
    // One line for two runs: the refused one is not journalled. The line shows the hotel but not
    // the gift.
    EXPECT_EQ(Journal(), std::vector<std::string>{"| Command: Core.Commands.Main.HotelChapterGiftCommand(hotelId: 1)"});
    EXPECT_EQ(FileDto(), player->ToDto());
}

TEST_F(GrantCommandsTest, TheNextHotelOpensWithItsRewardOnce) {
    auto& first = Hotel(1);
    first.level = first.levelForNextHotel;  // its last level not yet won
    const std::vector<Model::Rewards::Reward> reward{{PlayerItemId::gem, 25}};
    // One command object is run three times, and the answer changes with the record: refused too
    // early, accepted once, then refused because hotel 2 is open.
    UnlockNextHotelWithRewardCommand unlock(2, RewardType::nextHotelReward, reward);
    EXPECT_FALSE(Run(unlock));

    // The level has to pass the threshold; being equal to it, as above, is not enough.
    first.level = first.levelForNextHotel + 1;
    const int32_t gems = Count(PlayerItemId::gem);
    ASSERT_TRUE(Run(unlock));
    EXPECT_TRUE(player->progress.hotels.HasHotelId(2));
    EXPECT_EQ(player->progress.hotels.maxHotelId, 2);
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 25);
    EXPECT_FALSE(Run(unlock));
    // Hotel 3 asks for the same reward right after hotel 2 opened. It is refused, so one finished
    // hotel cannot pay out twice by naming a later one.
    EXPECT_FALSE(Run(UnlockNextHotelWithRewardCommand(3, RewardType::nextHotelReward, reward)));
    EXPECT_EQ(Count(PlayerItemId::gem), gems + 25);
    EXPECT_EQ(Journal(), std::vector<std::string>{
                             "| Command: Core.Commands.Main.UnlockNextHotelWithRewardCommand(nextHotelId: 2, rewardType: nextHotelReward)"});
    // The stored file matches the record in memory, so the new hotel and its reward were saved
    // together and the refusals left nothing unsaved.
    EXPECT_EQ(FileDto(), player->ToDto());
}

}  // namespace
