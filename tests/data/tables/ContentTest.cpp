// The shipped design tables, read from the packed data bundle as the game reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/UpgradeLists.h"
#include "data/tables/Achievements.h"
#include "data/tables/Avatars.h"
#include "data/tables/Chapters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/HotelSkins.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/planning/upgrades/ItemToUpgrade.h"
#include "platform/Log.h"

using namespace Model::GameData;
using Model::Director::ItemId;
using Model::Director::Upgrades::ItemToUpgrade;
using Model::Director::Upgrades::UpgradeId;
using Model::Director::Upgrades::UpgradeLists;
using Model::Level::GoalType;
using Model::Level::LevelMetas;
using Model::GameData::AchievementData::Achievements;

namespace {

// The tables are loaded once for the whole suite and shared by its tests, so a test here must only
// read them. Changing or resetting them would affect the tests that run after it.
class ContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Drops whatever tables earlier suites in the same process left loaded, so that Init
        // starts from nothing.
        DesignTables::Reset();
        // The capture must be in place before Init, or the warnings of loading would be missed. It
        // ends with this function, which is why its lines are copied to a static member.
        Platform::LogCapture log;
        DesignTables::Init();
        loadWarnings = log.Lines(Platform::LogLevel::warning);
    }
    static void TearDownTestSuite() { DesignTables::Reset(); }

    // Levels of a hotel's table, and 50 more past its end.
    static int LevelsToWalk(int hotelId) {
        // Past its end a table repeats earlier rows, so the first level whose row carries another
        // number marks the end. With 100 rows, level 101 returns a row numbered 100 or less, and
        // the result is 150. This needs rows numbered from 1 without gaps; the limit of 1000 keeps
        // the loop finite.
        int rows = 0;
        while (rows < 1000 && LevelMetas::Get(hotelId, rows + 1)->num() == rows + 1) ++rows;
        return rows + 50;
    }

    static inline std::vector<std::string> loadWarnings;
};

TEST_F(ContentTest, LoadsWithoutWarnings) {
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loadWarnings.empty()) << loadWarnings.front();
    EXPECT_EQ(Hotels::hotelList().size(), 8u);
    EXPECT_EQ(Hotels::maxHotelId(), 8);
    EXPECT_EQ(Hotels::maxRegionId(), 2);
}

TEST_F(ContentTest, EveryUpgradeOfEveryHotelHasConsecutiveTiersWithGrowingPrices) {
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        for (auto id : UpgradeLists::HotelUpgradeIds(hotelId)) {
            const UpgradeList& list = Upgrades::Get(id);
            const auto name = ToString(id);
            EXPECT_EQ(list.minTier, 0) << name;
            EXPECT_GE(list.maxTier, 1) << name;
            for (size_t i = 0; i < list.upgrades.size(); ++i) {
                const Upgrade& row = list.upgrades[i];
                EXPECT_EQ(row.tier, static_cast<int>(i)) << name;
                // Tier 0 is the starting state and has no tier before it to compare with.
                if (i == 0) continue;
                const Upgrade& previous = list.upgrades[i - 1];
                EXPECT_TRUE(row.enabled) << name << " tier " << row.tier;
                // Price and recommended level must rise strictly from tier to tier. Delivery time,
                // item price, patience and slots may stay equal but must not drop.
                EXPECT_GT(row.costCoins, previous.costCoins) << name << " tier " << row.tier;
                EXPECT_GT(row.recommendLevel, previous.recommendLevel) << name << " tier " << row.tier;
                EXPECT_GE(row.defaultDeliveryTime, previous.defaultDeliveryTime) << name;
                EXPECT_GE(row.itemPrice, previous.itemPrice) << name;
                EXPECT_GE(row.patience, previous.patience) << name;
                EXPECT_GE(row.slots, previous.slots) << name;
            }
            // A station that is not there from the start can be bought from the level it is recommended at.
            const Upgrade& first = list.GetFirst();
            // Skipped when tier 1 is recommended at level 1 already, and for stations enabled from
            // tier 0.
            if (!first.enabled && list.Get(1).recommendLevel > 1) {
                EXPECT_EQ(list.Get(1).unlockAtLevel, list.Get(1).recommendLevel) << name;
            }
        }
    }
}

TEST_F(ContentTest, EveryLevelOfEveryHotelAndFiftyPastItsTableReadThroughTheTables) {
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        const HotelInfo& hotel = Hotels::GetOrFail(hotelId);
        const int levels = LevelsToWalk(hotelId);
        // The index counts from 0, and a table without a mark gives 0 as well. A value of at least
        // 1 therefore shows that a row after the first is marked.
        EXPECT_GE(LevelMetas::GetStartLoopIdx(hotelId), 1) << "hotel " << hotelId << " repeats from a marked row";
        std::vector<Upgrade> previous;
        for (int levelNum = 1; levelNum <= levels; ++levelNum) {
            // Adds the hotel and level to each failure reported in this pass of the loop, as the
            // checks below don't print them.
            SCOPED_TRACE("hotel " + std::to_string(hotelId) + " level " + std::to_string(levelNum));
            auto level = LevelMetas::Get(hotelId, levelNum);
            EXPECT_GT(level->guests(), 0);
            EXPECT_GT(level->timeLimitSeconds(), 0);
            EXPECT_GT(level->goal().value, 0);
            EXPECT_NE(level->goal().type, GoalType::rooms);  // the planner cannot tell when rooms are reached
            // A goal of more guests than the level sends could never be reached.
            if (level->goal().type == GoalType::guests) { EXPECT_LE(level->goal().value, level->guests()); }
            if (level->goal().type == GoalType::likes) { EXPECT_TRUE(level->likesEnabled()); }
            if (level->goal().type == GoalType::smiles) { EXPECT_TRUE(level->smilesEnabled()); }
            // The two maxima are added because a level may draw the top of both ranges at once,
            // and its guests must still suffice.
            EXPECT_LE(level->specialGuests().max + level->specialNumber().max, level->guests());
            EXPECT_LE(level->foodOrders().max, level->orders());
            EXPECT_GE(level->difficulty(), 0);
            EXPECT_LE(level->difficulty(), 10);
            EXPECT_GE(level->guestSpawnPlan().startGuests, 1);

            auto upgrades = Upgrades::GetRecommendUpgrades(hotelId, levelNum);
            // Stops the test on a mismatch, because the tier comparison below indexes this list
            // and the previous one in parallel.
            ASSERT_EQ(upgrades.size(), UpgradeLists::HotelUpgradeIds(hotelId).size());
            // As the tutorial and the admin panel start a level: planned and run with the recommended tiers.
            const Model::Director::Upgrades::ActiveUpgrades activeUpgrades(upgrades);
            for (UpgradeId id : UpgradeLists::HotelUpgradeIds(hotelId)) EXPECT_TRUE(activeUpgrades.Has(id));
            // Recommended tiers must not fall as levels rise. At level 1 the previous list is
            // empty and the loop does nothing.
            for (size_t i = 0; i < previous.size(); ++i) EXPECT_GE(upgrades[i].tier, previous[i].tier);
            // The list is moved from here, so nothing below may read upgrades in this pass.
            previous = std::move(upgrades);

            auto chapter = Chapters::GetChapterByLevel(hotelId, levelNum);
            EXPECT_TRUE(chapter->IsLevelIn(levelNum));
            // The transition takes the level to play next, so levelNum + 1 describes the moment
            // after levelNum was finished.
            auto transition = Chapters::GetTransition(true, hotelId, levelNum + 1);
            // A step that announces a reward must hold at least one positive count, or the player
            // would be shown an empty gift.
            if (transition.needReward()) { EXPECT_FALSE(transition.GetRewards().empty()); }
        }
        // Hotel 8 is the last and opens no further one. For the others, the chapter that opens the
        // next hotel must be a row of the table and not a repeat made up past its end.
        if (hotelId < 8) {
            auto opening = Chapters::GetChapterById(hotelId, hotel.nextHotelChapterId);
            EXPECT_FALSE(opening->isVirtualChapter) << "hotel " << hotelId;
        }
        EXPECT_FALSE(hotel.HotelCompletedReward().empty());
    }
}

// What guests of each hotel may order, with the upgrades that must be enabled for it
// (the hotels' stations make an item only then).
struct Orderable {
    int hotelId;
    ItemId item;
    std::vector<UpgradeId> needs;
    // True for items that can serve a level's foodOrders; the rest count towards orders in
    // general.
    bool food;
};

// This list is kept by hand. An item that is missing here is not seen by the checks for orders and
// prices below, so add new orderable items with all the upgrades they need.
const std::vector<Orderable>& OrderableItems() {
    using I = ItemId;
    using U = UpgradeId;
    static const std::vector<Orderable> items = {
        {1, I::esCoffee, {U::esCoffeeMaker}, false},
        {1, I::esSandwich, {U::esSandwichMaker}, true},
        {2, I::llSangria, {U::llSangriaPot}, false},
        {2, I::llPaella, {U::llKitchen}, true},
        {2, I::llBathrobe, {U::llBathrobe}, false},
        {3, I::bcMulledWine, {U::bcMulledWinePot}, false},
        {3, I::bcMulledWineFruits, {U::bcMulledWinePot, U::bcIngredientsWine, U::bcFruits}, false},
        {3, I::bcMulledWineCupcake, {U::bcMulledWinePot, U::bcIngredientsWine, U::bcCupcake}, false},
        {3, I::bcMulledWineCake, {U::bcMulledWinePot, U::bcIngredientsWine, U::bcCake}, false},
        {3, I::bcCordonBlue, {U::bcKitchen, U::bcCordonBlue}, true},
        {3, I::bcRaclette, {U::bcKitchen, U::bcRaclette}, true},
        {4, I::rpChicken, {U::rpTandoor}, true},
        {4, I::rpChickenRice, {U::rpTandoor, U::rpAdditionals, U::rpRice}, true},
        {4, I::rpChickenSalad, {U::rpTandoor, U::rpAdditionals, U::rpSalad}, true},
        {4, I::rpMasalaTea, {U::rpTeaMaker, U::rpMasalaTea}, false},
        {4, I::rpGingerTea, {U::rpTeaMaker, U::rpGingerTea}, false},
        {5, I::riSmoothie, {U::riBlender}, false},
        {5, I::riCoconutSmoothie, {U::riBlender, U::riIngredientsDrinks, U::riCoconutSmoothie}, false},
        {5, I::riWatermelonSmoothie, {U::riBlender, U::riIngredientsDrinks, U::riWatermelonSmoothie}, false},
        {5, I::riGrilledTuna, {U::riGrill}, true},
        {6, I::nlCoffee, {U::nlCoffeeMachine}, false},
        {6, I::nlCoffeeWaffles, {U::nlCoffeeMachine, U::nlWaffles}, false},
        {6, I::nlCoffeeBuns, {U::nlCoffeeMachine, U::nlBuns}, false},
        {6, I::nlTomatoMeatballs, {U::nlOven, U::nlKitchen, U::nlTomatoMeatballs}, true},
        {6, I::nlCreamyMeatballs, {U::nlOven, U::nlKitchen, U::nlCreamyMeatballs}, true},
        {7, I::mbRumbaba, {U::mbKneadingMachine, U::mbRumbaba}, true},
        {7, I::mbBatido, {U::mbMilkshakeMaker, U::mbBatido}, false},
        {7, I::mbBakedLobster, {U::mbOven, U::mbBakedLobster, U::mbAquarium}, true},
        {7, I::mbArepa, {U::mbSnackRack, U::mbArepa}, true},
        {8, I::trBlackBurger, {U::trOven, U::trBlackBurger}, true},
        {8, I::trCocktail, {U::trBeverageMachine, U::trCocktail}, false},
        {8, I::trMustardBlackBurger, {U::trOven, U::trBlackBurger, U::trMustard}, true},
        {8, I::trMarshmallowCocktail, {U::trBeverageMachine, U::trCocktail, U::trMarshmallow}, false},
    };
    return items;
}

// A level's count of a hotel feature that needs an upgrade to be in play.
struct Feature {
    int hotelId;
    // Names the range to check: certainOrders, specialGuests or specialNumber. The test compares
    // this text, and anything but the first two is taken as specialNumber.
    const char* count;
    std::vector<UpgradeId> needs;
};

// Walks each level with the upgrades recommended for it and checks that its orders and special
// counts can be met. A level of hotel 3, for instance, can offer bcMulledWineCake only if the wine
// pot, the wine ingredients and the cake are all enabled.
TEST_F(ContentTest, LevelsAskOnlyForWhatTheirRecommendedUpgradesOffer) {
    const std::vector<Feature> features = {
        {2, "certainOrders", {UpgradeId::llBathrobe}},
        {3, "specialGuests", {UpgradeId::bcFireplace}},
        {4, "specialGuests", {UpgradeId::rpParking}},
        {4, "specialNumber", {UpgradeId::rpShow}},
        {5, "certainOrders", {UpgradeId::riSouvenirRack}},
        {6, "specialGuests", {UpgradeId::nlSleepCapsules}},
        {6, "specialNumber", {UpgradeId::nlSleepCapsules, UpgradeId::nlLuggageRack}},
        {7, "specialNumber", {UpgradeId::mbLuggageRack}},
        {8, "specialNumber", {UpgradeId::trLuggageRack}},
        {8, "specialGuests", {UpgradeId::trCamera}},
    };
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        const int levels = LevelsToWalk(hotelId);
        for (int levelNum = 1; levelNum <= levels; ++levelNum) {
            SCOPED_TRACE("hotel " + std::to_string(hotelId) + " level " + std::to_string(levelNum));
            auto level = LevelMetas::Get(hotelId, levelNum);
            std::map<UpgradeId, bool> enabled;
            for (const auto& row : Upgrades::GetRecommendUpgrades(hotelId, levelNum)) enabled[row.id] = row.enabled;
            auto offered = [&](const std::vector<UpgradeId>& needs) {
                // at() throws for an upgrade that isn't among the hotel's rows, so a wrong id in
                // the lists fails the test. With operator[] it would silently pass as disabled.
                return std::all_of(needs.begin(), needs.end(), [&](UpgradeId id) { return enabled.at(id); });
            };
            bool anyItem = false;
            bool anyFood = false;
            for (const auto& item : OrderableItems()) {
                // The hotel must be compared first: asking for another hotel's upgrades would make
                // at() throw.
                if (item.hotelId != hotelId || !offered(item.needs)) continue;
                anyItem = true;
                anyFood = anyFood || item.food;
            }
            // A level without orders is fine even while the hotel has nothing to offer yet.
            if (level->orders() > 0) {
                EXPECT_TRUE(anyItem) << "orders without anything to order";
            }
            if (level->foodOrders().max > 0) {
                EXPECT_TRUE(anyFood) << "food orders without food";
            }
            for (const auto& feature : features) {
                // A feature whose upgrades are all enabled may have any count, so only those not
                // yet in play go on to the check.
                if (feature.hotelId != hotelId || offered(feature.needs)) continue;
                const std::string count = feature.count;
                const auto& range = count == "certainOrders"   ? level->certainOrders()
                                    : count == "specialGuests" ? level->specialGuests()
                                                               : level->specialNumber();
                // A maximum of 0 is enough to show that the feature cannot appear in the level.
                EXPECT_EQ(range.max, 0) << count << " before its upgrade is in play";
            }
        }
    }
}

TEST_F(ContentTest, EverythingAGuestPaysForHasAPrice) {
    // These upgrades earn money without an entry in the list of orderable items, so they are named
    // here; the orderable ones are added below.
    std::vector<UpgradeId> priced = {UpgradeId::llTaxi,   UpgradeId::rpParking,     UpgradeId::rpShow,
                                     UpgradeId::riSouvenirRack, UpgradeId::trCamera, UpgradeId::nlLuggageRack,
                                     UpgradeId::mbLuggageRack,  UpgradeId::trLuggageRack, UpgradeId::nlSleepCapsules};
    for (const auto& item : OrderableItems()) {
        // at() throws if an orderable item has no policy, which fails the test as well.
        const auto& policy = ItemToUpgrade::dict().at(item.item);
        priced.push_back(policy->upgradeId());
        // The second upgrade is optional. Where there is one, it adds to the price and must have a
        // value of its own.
        if (auto second = policy->upgradeId2()) priced.push_back(*second);
    }
    // Only the last tier is checked, as lower tiers may still be free. An id that entered the list
    // twice is merely checked again.
    for (UpgradeId id : priced) EXPECT_GT(Upgrades::Get(id).GetLast().itemPrice, 0) << ToString(id);
    for (int hotelId = 1; hotelId <= 8; ++hotelId) {
        for (UpgradeId id : UpgradeLists::HotelUpgradeIds(hotelId)) {
            const auto name = ToString(id);
            // Rooms are recognised by "Room" in their name, with this exact case. A room upgrade
            // named differently would skip the price check.
            if (name.find("Room") == std::string::npos) continue;
            // Unlike the stations above, rooms need their price on every tier, tier 0 included.
            for (const auto& row : Upgrades::Get(id).upgrades) EXPECT_GT(row.itemPrice, 4) << name;
        }
    }
}

TEST_F(ContentTest, AchievementsSkinsAndAvatarsAreComplete) {
    const auto& names = Model::AchievementsModel::achievementIdNames.entries();
    // Equal counts together with a successful lookup for each name show that no named achievement
    // lacks its row.
    EXPECT_EQ(Achievements::GetAchievementsIds().size(), names.size());
    for (const auto& entry : names) EXPECT_NO_THROW(Achievements::Get(entry.value)) << entry.name;
    // Without this check an empty map would pass, because the loop below would have nothing to
    // look at.
    EXPECT_FALSE(HotelSkins::skinMap().empty());
    for (const auto& [name, skin] : HotelSkins::skinMap()) {
        EXPECT_GE(skin.startHotelToShow, 1) << name;
        EXPECT_LE(skin.startHotelToShow, 8) << name;
    }
    EXPECT_FALSE(Avatars::Avatars::instance()->keys().empty());
}

}  // namespace
