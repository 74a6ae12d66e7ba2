/*
 * Checks how upgrade rows are loaded from CSV, gathered into one list of tiers per id, and then
 * queried for recommendations, visibility and locks. Each table test starts with an empty table
 * from the fixture, sets the text and runs Init, and only then asks. The queries that take a
 * player's hotel accept any type with the members they read, so small local structs play that
 * part. Level rules are traced with rows whose tiers, levels and costs are chosen to tell a right
 * answer from a near miss.
 */
#include <map>

#include "TablesFixture.h"
#include "common/UpgradeLists.h"
#include "data/tables/UpgradeState.h"
#include "data/tables/Upgrades.h"
#include "platform/Log.h"

using namespace Model::GameData;
using Model::Director::Upgrades::UpgradeId;

namespace {

// Rows appended to this header need their 14 values in exactly this order. It is a plain pointer,
// so it must be turned into a std::string before text can be added with +.
const char* upgradesHeader =
    "upgradeId,tier,enabled,hidden,costCoins,costGems,deliveryTime,recommendLevel,unlockAtLevel,"
    "priorityAtLevel,itemPrice,patience,slots,time\n";

class UpgradesTableTest : public TablesTest {
protected:
    // Exceptions from Init pass straight through, so use this for texts that should load; the
    // failure cases call Init themselves.
    void Load(const std::string& text) {
        files["upgrades.csv"] = text;
        Upgrades::Init();
    }
};

TEST_F(UpgradesTableTest, ReadsColumnsByNameInAnyOrder) {
    // The columns run in reverse, with an unknown one at the end that must be ignored. The numbers
    // other than tier and the flags all differ, so a value taken from the wrong column shows up.
    Load("time,slots,patience,itemPrice,priorityAtLevel,unlockAtLevel,recommendLevel,deliveryTime,costGems,"
         "costCoins,hidden,enabled,tier,upgradeId,comment\n"
         "40,2,15,9,3,6,7,30,5,250,1,1,1,esCoffeeMaker,ignored\n");
    const Upgrade& row = Upgrades::GetOrFail(UpgradeId::esCoffeeMaker, 1);
    EXPECT_EQ(row.id, UpgradeId::esCoffeeMaker);
    EXPECT_TRUE(row.enabled);
    EXPECT_TRUE(row.hidden);
    EXPECT_EQ(row.costCoins, 250);
    EXPECT_EQ(row.costGems, 5);
    EXPECT_EQ(row.defaultDeliveryTime, 30);
    EXPECT_EQ(row.recommendLevel, 7);
    EXPECT_EQ(row.unlockAtLevel, 6);
    EXPECT_EQ(row.priorityAtLevel, 3);
    EXPECT_EQ(row.itemPrice, 9);
    EXPECT_EQ(row.patience, 15);
    EXPECT_EQ(row.slots, 2);
    EXPECT_EQ(row.time, 40);
    EXPECT_EQ(row.GetCost().coins, 250);
    EXPECT_EQ(row.GetCost().gems, 5);
}

TEST_F(UpgradesTableTest, NumbersFallBackToZeroAndFlagsAreTrueOnlyForOneAndYes) {
    // In the esRoom row "abc", an empty cell, "x", "1.5" and a number too large for an int all
    // become 0; "1.5" is not cut to 1. Flags are case-sensitive: "1" and "YES" are true, "yes" and
    // "true" are false.
    Load(std::string(upgradesHeader) +
         "esRoom,abc,yes,true,,x,1.5,99999999999,,,,,,\n"
         "esCoffee,0,YES,1,1,2,3,4,0,5,6,7,8,9\n");
    const Upgrade& lenient = Upgrades::Get(UpgradeId::esRoom).GetFirst();
    EXPECT_EQ(lenient.tier, 0);
    EXPECT_FALSE(lenient.enabled);
    EXPECT_FALSE(lenient.hidden);
    EXPECT_EQ(lenient.costCoins, 0);
    EXPECT_EQ(lenient.costGems, 0);
    EXPECT_EQ(lenient.defaultDeliveryTime, 0);
    EXPECT_EQ(lenient.recommendLevel, 0);
    const Upgrade& strict = Upgrades::GetOrFail(UpgradeId::esCoffee, 0);
    EXPECT_TRUE(strict.enabled);
    EXPECT_TRUE(strict.hidden);
    EXPECT_EQ(strict.time, 9);
}

TEST_F(UpgradesTableTest, SkipsRowsWithoutIdAndGathersRowsOfAnIdInFileOrder) {
    Platform::LogCapture log;
    // The row without id is skipped. The three esRoom rows form one list although esCleaner stands
    // between them.
    Load(std::string(upgradesHeader) +
         ",1,1,0,999,0,0,0,0,0,0,0,0,0\n"
         "esRoom,0,1,0,0,0,0,0,0,0,8,0,0,0\n"
         "esCleaner,0,1,0,0,0,0,0,0,0,0,0,0,40\n"
         "esRoom,1,1,0,100,0,0,0,0,0,10,0,0,0\n"
         "esRoom,3,1,0,300,0,0,0,0,0,14,0,0,0\n");
    const UpgradeList& rooms = Upgrades::Get(UpgradeId::esRoom);
    ASSERT_EQ(rooms.upgrades.size(), 3u);
    EXPECT_EQ(rooms.minTier, 0);
    EXPECT_EQ(rooms.maxTier, 3);
    EXPECT_EQ(rooms.GetLast().costCoins, 300);
    // A gap in the tiers is only logged: the third row should be tier 2 but says 3, and it is kept
    // as it is.
    EXPECT_TRUE(log.Contains("Upgrades: Inconsistent upgradeId: esRoom, tier: 3, should be: 2"));
    // Lookup goes by tier, not by position: position 2 holds tier 3, so asking for tier 2 fails.
    EXPECT_THROW_MESSAGE(rooms.Get(2), Core::Utils::ArgumentError, "No tier: 2 for upgrade: esRoom");
}

TEST_F(UpgradesTableTest, LoadFailuresLeaveTheTableUninitialized) {
    struct Case {
        std::string text;
        std::string message;
    };
    // One text per failure: a missing column, an id in the wrong case, and an unlock level of 12
    // on a tier 2 row.
    const Case cases[] = {
        {"upgradeId,tier,enabled\nesRoom,0,1\n", "No column \"hidden\" in file upgrades.csv"},
        {std::string(upgradesHeader) + "esroom,0,1,0,0,0,0,0,0,0,0,0,0,0\n", "Cannot parse upgradeId: esroom in file upgrades.csv"},
        {std::string(upgradesHeader) + "esRoom,2,1,0,0,0,0,0,12,0,0,0,0,0\n",
         "Only tier 1 can specify unlockAtLevel property! id: esRoom"},
    };
    // Init runs again after each failure, so a failed load must not block or taint the next
    // attempt.
    for (const auto& c : cases) {
        files["upgrades.csv"] = c.text;
        EXPECT_THROW_MESSAGE(Upgrades::Init(), Core::Utils::InvalidOperationError, c.message);
        EXPECT_FALSE(Upgrades::initialized()) << c.message;
    }
}

TEST_F(UpgradesTableTest, LookupsFailBeforeInitAndForUnknownIds) {
    EXPECT_THROW_MESSAGE(Upgrades::Get(UpgradeId::esRoom), Core::Utils::InvalidOperationError, "Not initialized");
    Load(std::string(upgradesHeader) + "esRoom,1,1,0,0,0,0,0,12,0,0,0,0,0\n");
    EXPECT_EQ(Upgrades::GetOrFail(UpgradeId::esRoom, 1).unlockAtLevel, 12);
    // trMustard is a valid id in the code but has no row in this text, which is enough to make it
    // unknown.
    EXPECT_THROW_MESSAGE(Upgrades::Get(UpgradeId::trMustard), Core::Utils::ArgumentError,
                         "Unknown upgradeId: trMustard");
}

TEST_F(UpgradesTableTest, RecommendedTierIsTheLastReachedRecommendLevel) {
    // Tier 3 is recommended from level 3, before tier 2 at level 5. At level 5 both are reached
    // and tier 3 still wins, because it comes later in the list; levels 1 and 2 stay at tier 1.
    Load(std::string(upgradesHeader) +
         "esRoom,1,1,0,0,0,0,0,0,0,0,0,0,0\n"
         "esRoom,2,1,0,0,0,0,5,0,0,0,0,0,0\n"
         "esRoom,3,1,0,0,0,0,3,0,0,0,0,0,0\n");
    const UpgradeList& rooms = Upgrades::Get(UpgradeId::esRoom);
    const std::map<int, int> tierAtLevel = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
    for (auto [level, tier] : tierAtLevel) EXPECT_EQ(rooms.GetRecommended(level).tier, tier) << "level " << level;
}

TEST_F(UpgradesTableTest, RecommendedUpgradesFollowTheHotelOrder) {
    std::string text = upgradesHeader;
    // Hotel 1's upgrades, written in reverse order, each with tier 1 recommended from level 4.
    for (const char* id : {"esSandwich", "esSandwichMaker", "esCoffee", "esCoffeeMaker", "esReception", "esRoom",
                           "esCleaner"}) {
        text += std::string(id) + ",0,0,0,0,0,0,0,0,0,0,0,0,0\n";
        text += std::string(id) + ",1,1,0,0,0,0,4,0,0,0,0,0,0\n";
    }
    Load(text);
    auto early = Upgrades::GetRecommendUpgrades(1, 3);
    auto later = Upgrades::GetRecommendUpgrades(1, 4);
    ASSERT_EQ(early.size(), 7u);
    // The file starts with esSandwich, yet esCleaner comes first, so the order comes from the
    // hotel's list and not from the table.
    EXPECT_EQ(early.front().id, UpgradeId::esCleaner);
    EXPECT_EQ(early.back().id, UpgradeId::esSandwich);
    for (size_t i = 0; i < early.size(); ++i) {
        // Level 3 is one short of the recommended level 4, so every upgrade is still at tier 0;
        // one level more moves them all to tier 1.
        EXPECT_EQ(early[i].tier, 0);
        EXPECT_EQ(later[i].tier, 1);
    }
    // A hotel with nothing to recommend gives an empty list, not an exception.
    EXPECT_TRUE(Upgrades::GetRecommendUpgrades(9, 4).empty());
}

struct PlayerUpgrade {
    int tier = 0;
};
// Holds just what the visibility queries need from a player's hotel: its id and the current tier
// of each upgrade.
struct PlayerHotel {
    int id = 1;
    std::map<UpgradeId, PlayerUpgrade> upgrades;
};

TEST_F(UpgradesTableTest, VisibleAndHiddenUpgradesLookAtThePlayersTier) {
    std::string text = upgradesHeader;
    for (const char* id : {"esCleaner", "esRoom", "esReception", "esCoffeeMaker", "esCoffee", "esSandwichMaker",
                           "esSandwich"}) {
        text += std::string(id) + ",0,1,0,0,0,0,0,0,0,0,0,0,0\n";
    }
    // Only tier 1 of esCoffee is hidden; its tier 0 row is visible like the others.
    text += "esCoffee,1,1,1,0,0,0,0,0,0,0,0,0,0\n";
    Load(text);
    PlayerHotel hotel;
    // Every upgrade of the hotel gets an entry at tier 0, because the queries expect one for each
    // id. Raising esCoffee to tier 1 then moves it alone to the hidden side, leaving 6 of 7
    // visible.
    for (UpgradeId id : Model::Director::Upgrades::UpgradeLists::HotelUpgradeIds(1)) hotel.upgrades[id] = {};
    hotel.upgrades[UpgradeId::esCoffee].tier = 1;
    auto visible = Upgrades::GetVisibleUpgrades(hotel);
    auto hidden = Upgrades::GetHiddenUpgrades(hotel);
    EXPECT_EQ(visible.size(), 6u);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], UpgradeId::esCoffee);
    // A missing entry is an error and is not taken as tier 0.
    hotel.upgrades.erase(UpgradeId::esRoom);
    EXPECT_THROW(Upgrades::GetVisibleUpgrades(hotel), Core::Utils::KeyNotFoundError);
}

TEST(UpgradeTest, DeliveryIsImmediateWithTheGoldenTicket) {
    // The 45 is the delivery time; the golden ticket brings it to 0 whatever the row says.
    Upgrade row(UpgradeId::esRoom, 1, true, false, 100, 0, 45, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(row.DeliveryTime(false), 45);
    EXPECT_EQ(row.DeliveryTime(true), 0);
}

}  // namespace

namespace {

TEST_F(UpgradesTableTest, AnUpgradeIsLockedUntilTheHotelReachesItsUnlockLevel) {
    // Only the tier 1 row carries the unlock level, 12. Tier 2 is the last row, which makes it the
    // max tier below.
    Load(std::string(upgradesHeader) +
         "llTaxi,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
         "llTaxi,1,1,0,500,0,10,12,12,12,5,0,0,0\n"
         "llTaxi,2,1,0,900,0,30,20,0,0,7,20,0,0\n");
    struct Case {
        int tier;
        int hotelLevel;
        int unlockAtLevel;
    };
    // An unlockAtLevel of 0 means unlocked. At tier 0 the level comes from the tier 1 row: hotel
    // level 11 gives 12, and level 12 gives 0. Tier 1 itself behaves the same, while tier 2 has no
    // unlock level and is open even at hotel level 1.
    const Case cases[] = {{0, 11, 12}, {0, 12, 0}, {1, 11, 12}, {1, 12, 0}, {2, 1, 0}};
    for (const auto& c : cases) {
        UpgradeState state(UpgradeId::llTaxi, c.tier, std::nullopt, c.hotelLevel);
        EXPECT_EQ(state.unlockAtLevel, c.unlockAtLevel) << "tier " << c.tier << " level " << c.hotelLevel;
        EXPECT_EQ(state.isLocked(), c.unlockAtLevel != 0);
        EXPECT_EQ(state.isMaxTier(), c.tier == 2);
    }
    EXPECT_FALSE(UpgradeState(UpgradeId::llTaxi, 0, std::nullopt, 12).isTutorialFreeSpeedup());

    // The second constructor takes the tier, the delivery time and the hotel level from a hotel
    // object, so these structs need only those members.
    struct TaxiState {
        int tier = 0;
        std::optional<UpgradeState::DateTime> deliveryTime;
    };
    struct Hotel {
        int level = 11;
        std::map<UpgradeId, TaxiState> upgrades;
    } hotel;
    const UpgradeState::DateTime arrives{std::chrono::seconds(1'800'000'000)};
    // Tier 0 in a hotel at level 11 must give the same lock, 12, as the first case above, and the
    // delivery time must come through unchanged.
    hotel.upgrades[UpgradeId::llTaxi] = {0, arrives};
    UpgradeState fromHotel(hotel, UpgradeId::llTaxi);
    EXPECT_EQ(fromHotel.unlockAtLevel, 12);
    EXPECT_EQ(fromHotel.deliveryTime, arrives);
}

}  // namespace
