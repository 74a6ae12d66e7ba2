/*
 * Checks a player's hotels against small design tables: upgrade tiers, the recommended next
 * upgrade, income and the opening of further hotels. Each test first loads its CSV tables through
 * the fixture and only then builds PlayerHotel or PlayerProgress, because their constructors look
 * up tiers and levels there. Stored state comes in as HotelDto and goes out through ToDto, which
 * leaves out what the tables already imply. Time is passed in as an argument, so no clock is
 * replaced.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "DesignTablesFixture.h"
#include "common/UpgradeLists.h"
#include "data/player/PlayerProgress.h"
#include "platform/Log.h"

namespace {

using Model::Director::Upgrades::UpgradeId;
using Model::Director::Upgrades::UpgradeLists;
using Model::Players::HotelDto;
using Model::Players::ProgressDto;
using Model::Players::UpgradeDto;
using Model::Players::SubStates::PlayerHotel;
using Model::Players::SubStates::PlayerProgress;

// RowText must write its values in exactly this column order.
const std::string upgradesHeader =
    "upgradeId,tier,enabled,hidden,costCoins,costGems,deliveryTime,recommendLevel,unlockAtLevel,priorityAtLevel,"
    "itemPrice,patience,slots,time\n";
// Hotel 1 earns 100 coins every 4 hours and opens the next hotel after chapter 2; hotel 2 is the
// last one in the table.
const std::string hotelsCsv =
    "id,regionId,earningsValue,earningsPeriod,nextHotelChapterId,rateUsPopup,requestNotifications,unlimitedLives,gem,"
    "superBloom,confetti,speedBooster,timeBooster,moneyBooster,coin2\n"
    "1,1,100,4,2,,,0,0,0,0,0,0,0,0\n"
    "2,2,140,6,1,,,0,0,0,0,0,0,0,0\n";
// Chapter 2 of each hotel ends at level 8, chapter 1 at level 4.
const std::string chaptersCsv =
    "chapterId,level,unlimitedLives,gem,superBloom,confetti,speedBooster,timeBooster,moneyBooster,"
    "speedBoosterToken,timeBoosterToken,moneyBoosterToken\n"
    "1,4,0,1,0,0,0,0,0,0,0,0\n"
    "2,8,0,1,0,0,0,0,0,0,0,0\n";

// One upgrade row: the tier and what the recommendation reads.
struct Row {
    // The cases fill these fields by position, so {A(), 1, 0, 5} means tier 1, no recommended
    // level and priority 5. Reordering the fields would silently change the meaning of the cases.
    UpgradeId id;
    int32_t tier;
    int32_t recommendLevel = 0;
    int32_t priorityAtLevel = 0;
    int32_t unlockAtLevel = 0;
    bool hidden = false;
    int32_t costCoins = 0;
    int32_t costGems = 0;
};

// The text has unlockAtLevel before priorityAtLevel, the reverse of the order in Row. Each row is
// enabled, with a delivery time of 5 and zeros in the last four columns.
std::string RowText(const Row& row) {
    return ToString(row.id) + "," + std::to_string(row.tier) + ",1," + (row.hidden ? "1" : "0") + "," +
           std::to_string(row.costCoins) + "," + std::to_string(row.costGems) + ",5," +
           std::to_string(row.recommendLevel) + "," + std::to_string(row.unlockAtLevel) + "," +
           std::to_string(row.priorityAtLevel) + ",0,0,0,0\n";
}

const std::vector<UpgradeId>& Hotel1() { return UpgradeLists::HotelUpgradeIds(1); }
// A, B and C are the first three upgrades in the hotel's own list, so their order here is also
// their order in a hotel without stored upgrades.
UpgradeId A() { return Hotel1()[0]; }
UpgradeId B() { return Hotel1()[1]; }
UpgradeId C() { return Hotel1()[2]; }

// Gives each test its own tables. Upgrades that a test does not mention have tier 0 only, so they
// have no next tier and cannot be recommended or bought.
class PlayerHotelTest : public DesignTablesTest {
protected:
    // Tier 0 of every upgrade of hotels 1 and 2, then the given rows.
    void UseUpgrades(const std::vector<Row>& rows) {
        std::string csv = upgradesHeader;
        for (int32_t hotel : {1, 2}) {
            for (UpgradeId id : UpgradeLists::HotelUpgradeIds(hotel)) csv += RowText({id, 0});
        }
        for (const Row& row : rows) csv += RowText(row);
        // Both hotels get the same chapter table, so the chapter ends at levels 4 and 8 hold for
        // either of them.
        UseTables({{"upgrades.csv", csv},
                   {"hotels.csv", hotelsCsv},
                   {"chapters01.csv", chaptersCsv},
                   {"chapters02.csv", chaptersCsv}});
    }
};

UpgradeDto StoredUpgrade(UpgradeId id, int32_t tier, std::optional<int64_t> deliveryTime = std::nullopt,
                         std::optional<int32_t> visualTier = std::nullopt) {
    // The upgrade is stored by its name, and the two optional values stay empty unless a test
    // gives them.
    return UpgradeDto{ToString(id), tier, deliveryTime, visualTier};
}

HotelDto StoredHotel(int32_t id, int32_t level, std::vector<UpgradeDto> upgrades = {}) {
    HotelDto hotel;
    hotel.id = id;
    hotel.level = level;
    // An empty list leaves the field unset, which is also how ToDto writes a hotel without
    // changes; otherwise the comparisons of whole records would fail.
    if (!upgrades.empty()) hotel.upgrades = std::move(upgrades);
    return hotel;
}

struct RecommendCase {
    const char* name;
    std::vector<Row> rows;
    int32_t hotelLevel;
    std::vector<UpgradeDto> held;
    std::optional<int> expectedIndex;  // of the hotel's upgrade list; none for no recommendation
};

// Candidates are the next tiers that are visible, unlocked and not being delivered. A priority
// beats a recommended level, and within each kind the smaller number wins: with priorities 5 for A
// and 3 for B and a recommended level 2 for C, the answer is B. Zero means that the number is not
// set.
TEST_F(PlayerHotelTest, RecommendsTheNextUpgradeByPriorityThenByRecommendedLevel) {
    const RecommendCase cases[] = {
        {"smallest priority wins over a recommended level",
         {{A(), 1, 0, 5}, {B(), 1, 0, 3}, {C(), 1, 2, 0}}, 1, {}, 1},
        {"smallest recommended level without priorities", {{A(), 1, 5}, {B(), 1, 3}}, 1, {}, 1},
        {"a tie keeps the first in map order", {{A(), 1, 3}, {B(), 1, 3}}, 1, {}, 0},
        {"a prioritised row replaces a recommended one", {{A(), 1, 2}, {B(), 1, 0, 7}}, 1, {}, 1},
        {"a recommended row never replaces a prioritised one", {{A(), 1, 0, 7}, {B(), 1, 1}}, 1, {}, 0},
        {"a row with neither number is never recommended", {{A(), 1}}, 1, {}, std::nullopt},
        {"a hidden next tier is skipped", {{A(), 1, 0, 1, 0, true}, {B(), 1, 9}}, 1, {}, 1},
        {"a next tier locked above the hotel's level is skipped", {{A(), 1, 0, 1, 10}, {B(), 1, 9}}, 5, {}, 1},
        {"a next tier unlocked at the hotel's level counts", {{A(), 1, 0, 1, 10}, {B(), 1, 9}}, 10, {}, 0},
        {"a current tier locked above the hotel's level is skipped",
         {{A(), 1, 0, 0, 10}, {A(), 2, 0, 1}, {B(), 1, 9}}, 5, {StoredUpgrade(A(), 1)}, 1},
        {"an upgrade on its way is skipped", {{A(), 1, 0, 1}, {B(), 1, 9}}, 1, {StoredUpgrade(A(), 0, 1000)}, 1},
        {"an upgrade at its last tier is skipped", {{A(), 1, 0, 1}, {B(), 1, 9}}, 1, {StoredUpgrade(A(), 1)}, 1},
        {"nothing to buy", {}, 1, {}, std::nullopt},
    };
    for (const RecommendCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseUpgrades(c.rows);
        // Built after the tables of this case are loaded, because the hotel takes its upgrade list
        // and tiers from them.
        const PlayerHotel hotel(StoredHotel(1, c.hotelLevel, c.held));
        const auto* recommended = hotel.GetNextRecommendVisualUpgrade();
        if (!c.expectedIndex) {
            EXPECT_EQ(recommended, nullptr);
        } else {
            ASSERT_NE(recommended, nullptr);
            EXPECT_EQ(recommended->id, Hotel1()[*c.expectedIndex]);
        }
        // Clears the tables so that the next case sees only its own rows.
        Model::GameData::DesignTables::Reset();
    }
}

// A has a priority and costs 100 coins and 2 gems, so it is the recommended one. B has neither
// priority nor recommended level, but its price of 30 coins is enough for the check on any
// upgrade. Coins and gems must both suffice, and an exact amount counts.
TEST_F(PlayerHotelTest, BuyingTheRecommendedOrAnyUpgradeNeedsTheCoinsAndGems) {
    UseUpgrades({{A(), 1, 0, 1, 0, false, 100, 2}, {B(), 1, 0, 0, 0, false, 30, 0}});
    const PlayerHotel hotel(StoredHotel(1, 1));
    EXPECT_TRUE(hotel.CanBuyRecommendedUpgrade(100, 2));
    EXPECT_FALSE(hotel.CanBuyRecommendedUpgrade(99, 2));
    EXPECT_FALSE(hotel.CanBuyRecommendedUpgrade(100, 1));
    EXPECT_TRUE(hotel.CanBuyAnyUpgrade(30, 0));
    EXPECT_FALSE(hotel.CanBuyAnyUpgrade(29, 0));

    // Both upgrades are at their last tier, so no amount of money leaves anything to buy.
    const PlayerHotel upgraded(StoredHotel(1, 1, {StoredUpgrade(A(), 1), StoredUpgrade(B(), 1)}));
    EXPECT_FALSE(upgraded.CanBuyRecommendedUpgrade(1000, 1000));
    EXPECT_FALSE(upgraded.CanBuyAnyUpgrade(1000, 1000));
}

TEST_F(PlayerHotelTest, StoredUpgradesAreRaisedToTheirMinimumAndOnlyChangedOnesAreWrittenBack) {
    // C has no tier 0, so its minimum tier is 1; A goes up to tier 3.
    std::string csv = upgradesHeader;
    for (UpgradeId id : Hotel1()) {
        if (id == C()) continue;
        csv += RowText({id, 0});
    }
    for (int32_t tier : {1, 2, 3}) csv += RowText({C(), tier});
    csv += RowText({A(), 1});
    csv += RowText({A(), 2});
    csv += RowText({A(), 3});
    UseTables({{"upgrades.csv", csv}, {"hotels.csv", hotelsCsv}, {"chapters01.csv", chaptersCsv}});

    Platform::LogCapture log;
    // Holds one tier below the minimum, one valid tier and one unknown name. The unknown record is
    // logged and dropped, and the hotel still ends up with one entry for each upgrade in its list.
    HotelDto stored = StoredHotel(1, 6,
                                  {StoredUpgrade(C(), 0), StoredUpgrade(A(), 3),
                                   UpgradeDto{"noSuchUpgrade", 2, std::nullopt, std::nullopt}});
    // Equal to the hotel's level, so it carries no information and is left out when written.
    stored.chapterLevel = 6;
    PlayerHotel hotel(stored);
    EXPECT_TRUE(log.Contains("PlayerHotel: Unknown upgradeId: noSuchUpgrade in hotel 1"));

    EXPECT_EQ(hotel.upgrades.at(C()).tier, 1);
    EXPECT_EQ(hotel.upgrades.at(C()).visualTier, 1);
    EXPECT_EQ(hotel.upgrades.at(A()).tier, 3);
    EXPECT_EQ(hotel.upgrades.at(A()).visualTier, 3);
    EXPECT_EQ(hotel.upgrades.size(), Hotel1().size());
    // The stored records first, in stored order, then the rest of the hotel's list.
    EXPECT_EQ(hotel.upgrades.begin()->first, C());
    EXPECT_EQ(std::next(hotel.upgrades.begin())->first, A());

    const HotelDto written = hotel.ToDto();
    EXPECT_EQ(written.chapterLevel, std::nullopt);
    EXPECT_EQ(written.currentLevelAttempt, std::nullopt);
    ASSERT_TRUE(written.upgrades);
    // C was raised to tier 1, but that is its minimum and so counts as unchanged. A is written
    // without a visual tier because it equals the tier.
    EXPECT_EQ(*written.upgrades, std::vector<UpgradeDto>{StoredUpgrade(A(), 3)});

    // Now the visual tier 2 differs from tier 3 and must be stored. B is still at its minimum
    // tier, but the pending delivery alone is enough to write it.
    hotel.upgrades.at(A()).visualTier = 2;
    hotel.upgrades.at(B()).deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(1000));
    hotel.chapterLevel = 5;
    hotel.currentLevelAttempt = 2;
    const HotelDto changed = hotel.ToDto();
    EXPECT_EQ(changed.chapterLevel, 5);
    EXPECT_EQ(changed.currentLevelAttempt, 2);
    EXPECT_EQ(*changed.upgrades,
              (std::vector<UpgradeDto>{StoredUpgrade(A(), 3, std::nullopt, 2), StoredUpgrade(B(), 0, 1000)}));
    // Loading the written form and writing it again must give the same record, so nothing that was
    // left out is lost.
    const PlayerHotel back(changed);
    EXPECT_EQ(back.ToDto(), changed);

    // The reset returns A to its minimum tier within its entry, so it keeps second place in the
    // map.
    hotel.ResetUpgrade(A());
    EXPECT_EQ(hotel.upgrades.at(A()).tier, 0);
    EXPECT_EQ(std::next(hotel.upgrades.begin())->first, A());
}

// Without stored progress the player gets hotel 1 at level 1. With several hotels the highest id
// becomes the current one, whatever the order or the levels.
TEST_F(PlayerHotelTest, ProgressStartsInTheFurthestHotelAndOpensHotelOneWhenMissing) {
    UseUpgrades({});
    const PlayerProgress fresh(std::nullopt);
    EXPECT_EQ(fresh.hotels.hotels.size(), 1u);
    EXPECT_EQ(fresh.hotels.maxHotelId, 1);
    EXPECT_EQ(fresh.hotels.currentHotelId, 1);
    const PlayerHotel& first = fresh.hotels.Get(1);
    EXPECT_EQ(first.level, 1);
    // Chapter 2, named in the hotels table, ends at level 8.
    EXPECT_EQ(first.levelForNextHotel, 8);
    for (const auto& [id, upgrade] : first.upgrades) EXPECT_TRUE(upgrade.IsEmpty());
    EXPECT_EQ(fresh.ToDto().hotels, std::vector<HotelDto>{StoredHotel(1, 1)});

    const PlayerProgress two(ProgressDto{{StoredHotel(2, 3), StoredHotel(1, 9)}});
    EXPECT_EQ(two.hotels.maxHotelId, 2);
    EXPECT_EQ(two.hotels.currentHotelId, 2);
    // The map keeps the stored order, so hotel 2 comes first here.
    EXPECT_EQ(two.hotels.allHotels().begin()->first, 2);
    EXPECT_THROW(two.hotels.Get(5), Core::Utils::KeyNotFoundError);

    // The hotels table has no row for hotel 3, so loading it fails instead of skipping it.
    EXPECT_THROW(PlayerProgress(ProgressDto{{StoredHotel(1, 9), StoredHotel(3, 1)}}), std::exception);
}

// The level must be beyond the end of the chapter: 8 is not enough, 9 is.
TEST_F(PlayerHotelTest, NextHotelOpensAfterItsChapterAndNeverPastTheLastHotel) {
    UseUpgrades({});
    PlayerProgress progress(ProgressDto{{StoredHotel(1, 8)}});
    EXPECT_FALSE(progress.hotels.CanUnlockNextHotel());
    progress.hotels.Get(1).level = 9;
    EXPECT_TRUE(progress.hotels.CanUnlockNextHotel());
    EXPECT_TRUE(progress.hotels.IsAvailableNextRegion());

    // A command holding the hotel it won in keeps using it after opening the next.
    const PlayerHotel& won = progress.hotels.GetCurrentPlayerHotel();
    progress.hotels.CreateNewHotelIfNotExist(2);
    EXPECT_EQ(progress.hotels.maxHotelId, 2);
    // Compares addresses: adding hotel 2 must not move hotel 1, or the reference taken before
    // would dangle.
    EXPECT_EQ(&won, &progress.hotels.Get(1));
    EXPECT_EQ(won.level, 9);
    // Far beyond the end of its chapter, but the table has no hotel after the second.
    progress.hotels.Get(2).level = 500;
    EXPECT_FALSE(progress.hotels.CanUnlockNextHotel());

    // Removes the hotels with an id above the given one and lowers maxHotelId with them.
    progress.hotels.AdmDeleteAllNextHotels(1);
    EXPECT_EQ(progress.hotels.maxHotelId, 1);
    EXPECT_FALSE(progress.hotels.HasHotelId(2));
}

TEST_F(PlayerHotelTest, IncomeIsReadyWhenNeverCollectedOrAfterItsPeriod) {
    UseUpgrades({});
    using std::chrono::hours;
    const std::chrono::sys_seconds now{std::chrono::seconds(1'700'000'000)};
    PlayerHotel hotel(1);
    EXPECT_TRUE(hotel.IsIncomeReady(now));
    EXPECT_EQ(hotel.GetRewardCoins(now), 100);
    // One second short of the 4 hours in the table, so the income is not ready and the reward is 0
    // instead of a part of it.
    hotel.lastEarningsCollectTime = now - hours(4) + std::chrono::seconds(1);
    EXPECT_FALSE(hotel.IsIncomeReady(now));
    EXPECT_EQ(hotel.GetRewardCoins(now), 0);
    // Moves the collection time to exactly 4 hours ago, which shows that a full period is enough.
    hotel.AdmSkipTimer(now);
    EXPECT_TRUE(hotel.IsIncomeReady(now));
    EXPECT_EQ(hotel.ToDto().lastEarningsCollectTime, 1'700'000'000 - 4 * 3600);
}

// A is at its last tier but B is still at 0, and one such upgrade is enough to say no. Upgrades
// that have only tier 0 in the table already count as complete.
TEST_F(PlayerHotelTest, FullyUpgradedOnlyWhenEveryUpgradeIsAtItsLastTier) {
    UseUpgrades({{A(), 1}, {B(), 1}});
    PlayerHotel hotel(StoredHotel(1, 1, {StoredUpgrade(A(), 1)}));
    EXPECT_FALSE(hotel.IsFullyUpgraded());
    hotel.AdmSetUpgradesMaxTier();
    EXPECT_TRUE(hotel.IsFullyUpgraded());
    EXPECT_EQ(hotel.GetActiveUpgrades().Get(B()).tier, 1);
}

// At second 1000 the delivery of C, due at 500, is ready and that of A, due at 2000, is not. B has
// tier 1 but visual tier 0, so it alone is visually changed.
TEST_F(PlayerHotelTest, DeliveredAndVisuallyChangedUpgradesAreListedInMapOrder) {
    UseUpgrades({{A(), 1}, {B(), 1}, {C(), 1}});
    const PlayerHotel hotel(StoredHotel(
        1, 1, {StoredUpgrade(C(), 0, 500), StoredUpgrade(A(), 0, 2000), StoredUpgrade(B(), 1, std::nullopt, 0)}));
    const std::chrono::sys_seconds now{std::chrono::seconds(1000)};
    std::vector<UpgradeId> ready;
    // The enumerator starts before the first element, so MoveNext has to succeed before Current is
    // read.
    for (auto ids = hotel.GetReadyUpgrades(now); ids.MoveNext();) ready.push_back(ids.Current());
    EXPECT_EQ(ready, std::vector<UpgradeId>{C()});
    std::vector<UpgradeId> changed;
    for (auto upgrades = hotel.GetVisuallyChangedUpgrades(); upgrades.MoveNext();) {
        changed.push_back(upgrades.Current()->upgradeId());
    }
    EXPECT_EQ(changed, std::vector<UpgradeId>{B()});
    // The same upgrade gives two answers: the visual view shows the tier on display, the active
    // view the tier that is owned.
    EXPECT_EQ(hotel.GetVisualUpgrades().Get(B()).tier, 0);
    EXPECT_EQ(hotel.GetActiveUpgrades().Get(B()).tier, 1);
}

}  // namespace
