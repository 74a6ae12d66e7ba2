// The shipped design tables, read from the packed data bundle as the game reads them.

#include <gtest/gtest.h>

#include "data/tables/Achievements.h"
#include "data/tables/Avatars.h"
#include "data/tables/Chapters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/HotelSkins.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/planning/upgrades/UpgradeLists.h"
#include "platform/Log.h"

using namespace Model::GameData;
using Model::Director::Upgrades::UpgradeLists;
using Model::Level::GoalType;
using Model::Level::LevelMetas;
using Model::GameData::AchievementData::Achievements;

namespace {

class ContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DesignTables::Reset();
        Platform::LogCapture log;
        DesignTables::Init();
        loadWarnings = log.Lines(Platform::LogLevel::warning);
    }
    static void TearDownTestSuite() { DesignTables::Reset(); }

    // Levels of a hotel's table, and 50 more past its end.
    static int LevelsToWalk(int hotelId) {
        int rows = 0;
        while (rows < 1000 && LevelMetas::Get(hotelId, rows + 1)->num() == rows + 1) ++rows;
        return rows + 50;
    }

    static inline std::vector<std::string> loadWarnings;
};

TEST_F(ContentTest, LoadsWithoutWarnings) {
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
                if (i == 0) continue;
                const Upgrade& previous = list.upgrades[i - 1];
                EXPECT_TRUE(row.enabled) << name << " tier " << row.tier;
                EXPECT_GT(row.costCoins, previous.costCoins) << name << " tier " << row.tier;
                EXPECT_GT(row.recommendLevel, previous.recommendLevel) << name << " tier " << row.tier;
                EXPECT_GE(row.defaultDeliveryTime, previous.defaultDeliveryTime) << name;
                EXPECT_GE(row.itemPrice, previous.itemPrice) << name;
                EXPECT_GE(row.patience, previous.patience) << name;
                EXPECT_GE(row.slots, previous.slots) << name;
            }
            // A station that is not there from the start can be bought from the level it is recommended at.
            const Upgrade& first = list.GetFirst();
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
        EXPECT_GE(LevelMetas::GetStartLoopIdx(hotelId), 1) << "hotel " << hotelId << " repeats from a marked row";
        std::vector<Upgrade> previous;
        for (int levelNum = 1; levelNum <= levels; ++levelNum) {
            SCOPED_TRACE("hotel " + std::to_string(hotelId) + " level " + std::to_string(levelNum));
            auto level = LevelMetas::Get(hotelId, levelNum);
            EXPECT_GT(level->guests(), 0);
            EXPECT_GT(level->timeLimitSeconds(), 0);
            EXPECT_GT(level->goal().value, 0);
            EXPECT_NE(level->goal().type, GoalType::rooms);  // the planner cannot tell when rooms are reached
            if (level->goal().type == GoalType::guests) { EXPECT_LE(level->goal().value, level->guests()); }
            if (level->goal().type == GoalType::likes) { EXPECT_TRUE(level->likesEnabled()); }
            if (level->goal().type == GoalType::smiles) { EXPECT_TRUE(level->smilesEnabled()); }
            EXPECT_LE(level->specialGuests().max + level->specialNumber().max, level->guests());
            EXPECT_LE(level->foodOrders().max, level->orders());
            EXPECT_GE(level->difficulty(), 0);
            EXPECT_LE(level->difficulty(), 10);
            EXPECT_GE(level->guestSpawnPlan().startGuests, 1);

            auto upgrades = Upgrades::GetRecommendUpgrades(hotelId, levelNum);
            ASSERT_EQ(upgrades.size(), UpgradeLists::HotelUpgradeIds(hotelId).size());
            for (size_t i = 0; i < previous.size(); ++i) EXPECT_GE(upgrades[i].tier, previous[i].tier);
            previous = std::move(upgrades);

            auto chapter = Chapters::GetChapterByLevel(hotelId, levelNum);
            EXPECT_TRUE(chapter->IsLevelIn(levelNum));
            auto transition = Chapters::GetTransition(true, hotelId, levelNum + 1);
            if (transition.needReward()) { EXPECT_FALSE(transition.GetRewards().empty()); }
        }
        if (hotelId < 8) {
            auto opening = Chapters::GetChapterById(hotelId, hotel.nextHotelChapterId);
            EXPECT_FALSE(opening->isVirtualChapter) << "hotel " << hotelId;
        }
        EXPECT_FALSE(hotel.HotelCompletedReward().empty());
    }
}

TEST_F(ContentTest, AchievementsSkinsAndAvatarsAreComplete) {
    const auto& names = Model::AchievementsModel::achievementIdNames.entries();
    EXPECT_EQ(Achievements::GetAchievementsIds().size(), names.size());
    for (const auto& entry : names) EXPECT_NO_THROW(Achievements::Get(entry.value)) << entry.name;
    EXPECT_FALSE(HotelSkins::skinMap().empty());
    for (const auto& [name, skin] : HotelSkins::skinMap()) {
        EXPECT_GE(skin.startHotelToShow, 1) << name;
        EXPECT_LE(skin.startHotelToShow, 8) << name;
    }
    EXPECT_FALSE(Avatars::Avatars::instance()->keys().empty());
}

}  // namespace
