/*
 * Checks how the achievements table is read from CSV text into stages per achievement, and which
 * rows or headers stop the load. A test places its text under achievements.csv in the fixture's
 * files and then calls Achievements::Init; results are read through static calls, so the loaded
 * table is shared state. Loading reports the first problem by throwing, and a failed load must
 * leave the table uninitialized.
 */
#include <limits>

#include "TablesFixture.h"
#include "data/tables/Achievements.h"
#include "platform/Log.h"

using namespace Model::GameData::AchievementData;
using Core::Utils::IntRange;
using Model::Players::PlayerItemId;

namespace {

const std::string header =
    "id,type,stage,goal,restricted,hotels,hotelsMax,levels,levelsMax,timeLimitHours,reward,rewardCount,icon\n";
// A range with no upper limit is stored with the largest 32-bit integer as its end.
constexpr int32_t unbounded = std::numeric_limits<int32_t>::max();

class AchievementsTest : public TablesTest {
protected:
    void Load(const std::string& rows) {
        files["achievements.csv"] = header + rows;
        Achievements::Init();
    }
    void ExpectLoadFails(const std::string& rows, const std::string& message) {
        files["achievements.csv"] = header + rows;
        EXPECT_THROW_MESSAGE(Achievements::Init(), Core::Utils::GameError, message);
        // Nothing half-read may remain visible after a failure. It also lets one test run several
        // failing loads in a row.
        EXPECT_FALSE(Achievements::initialized());
    }
};

TEST_F(AchievementsTest, ReadsStagesWithOpenRangesAndRewards) {
    // The second row has no id and is skipped: its goal of 10 and its icon never appear, and the
    // next row supplies stage 2 with a goal of 50.
    Load("warmWelcome,wins,1,10,0,,,,,0,gem,15,wins1\n"
         ",wins,2,10,0,,,,,0,gem,15,skipped\n"
         "warmWelcome,wins,2,50,0,2,0,3,2,24,gem,,wins2\n"
         "cleanWork,winLevelWithCleanRooms,0,5,YES,4,4,,,0,confetti,2,cleanWork\n"
         "warmWelcome,wins,3,150,yes,x,5,1,1,0,superBloom,1,wins3\n");
    // The rows of one achievement need not be adjacent: cleanWork stands between stages 2 and 3 of
    // warmWelcome, and each id is listed once.
    EXPECT_EQ(Achievements::GetAchievementsIds(),
              (std::vector<AchievementId>{AchievementId::warmWelcome, AchievementId::cleanWork}));
    const AchievementMeta& wins = Achievements::Get(AchievementId::warmWelcome);
    EXPECT_EQ(wins.stagesCount(), 3);
    EXPECT_EQ(wins.FirstStage(), 1);
    EXPECT_EQ(wins.LastStage(), 3);
    EXPECT_EQ(wins.achievementType(), AchievementType::wins);

    const auto& first = wins.Get(1);
    EXPECT_FALSE(first.restricted);
    // Both hotel cells are empty, which reads as a range from 0 with no upper limit.
    EXPECT_EQ(first.hotels, IntRange(0, unbounded));
    EXPECT_EQ(first.reward, Model::Rewards::Reward(PlayerItemId::gem, 15));
    EXPECT_EQ(first.icon, "wins1");
    const auto& second = wins.Get(2);
    EXPECT_EQ(second.goal, 50);
    // The cells are 2 and 0, and an upper limit of 0 leaves the range open.
    EXPECT_EQ(second.hotels, IntRange(2, unbounded));
    // The cells are 3 and 2. An upper limit below the lower one is raised to it, which gives the
    // single level 3.
    EXPECT_EQ(second.levels, IntRange(3, 3));
    EXPECT_EQ(second.timeLimitHours, 24);
    // The empty rewardCount cell reads as 0 and does not stop the load.
    EXPECT_EQ(second.reward, Model::Rewards::Reward(PlayerItemId::gem, 0));
    const auto& third = wins.Get(3);
    // The cell holds yes in small letters, which reads as false; the capital YES of cleanWork
    // reads as true.
    EXPECT_FALSE(third.restricted);
    // The lower cell holds x, which is no number and reads as 0, while the upper limit of 5 is
    // kept.
    EXPECT_EQ(third.hotels, IntRange(0, 5));
    EXPECT_THROW_MESSAGE(wins.Get(4), Core::Utils::ArgumentError, "No stage: 4 for achievements: warmWelcome");

    const auto& clean = Achievements::Get(AchievementId::cleanWork).Get(0);
    EXPECT_TRUE(clean.restricted);
    EXPECT_EQ(clean.hotels, IntRange(4, 4));
    EXPECT_EQ(Achievements::GetAchievementsOfType(AchievementType::winLevelWithCleanRooms),
              (std::vector<AchievementId>{AchievementId::cleanWork}));
    EXPECT_THROW_MESSAGE(Achievements::Get(AchievementId::portalTR), Core::Utils::ArgumentError,
                         "Unknown achievementId: portalTR");
}

TEST_F(AchievementsTest, ShapeOfTheStages) {
    Platform::LogCapture log;
    // Rows are not sorted by stage: the order 1,3,2 is refused even though all three stages are
    // there.
    ExpectLoadFails("warmWelcome,wins,1,1,0,,,,,0,gem,1,i\nwarmWelcome,wins,3,1,0,,,,,0,gem,1,i\nwarmWelcome,wins,2,1,0,,,,,0,gem,1,i\n",
                    "Achievement with three stages must have stages 1,2,3. Got: 1,3,2 AchievementId: warmWelcome");
    // Compared right after the first load, because the capture goes on and later loads could add
    // lines of their own.
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              (std::vector<std::string>{"Achievements: Inconsistent achievementId: warmWelcome, stage: 3, should be: 1",
                                        "Achievements: Inconsistent achievementId: warmWelcome, stage: 2, should be: 2"}));
    // A single stage has to be numbered 0, as cleanWork is in the test above; numbering from 1
    // belongs to achievements with three stages.
    ExpectLoadFails("warmWelcome,wins,1,1,0,,,,,0,gem,1,i\n",
                    "Achievement with one stage must have stage = 0, but got 1. AchievementId: warmWelcome");
    ExpectLoadFails("warmWelcome,wins,1,1,0,,,,,0,gem,1,i\nwarmWelcome,wins,2,1,0,,,,,0,gem,1,i\n",
                    "Achievement can have 1 or 3 stages, but warmWelcome got 2");
    // The stages are 1,2,3 in order, so the differing type in the second row is the only fault.
    ExpectLoadFails("warmWelcome,wins,1,1,0,,,,,0,gem,1,i\nwarmWelcome,likesCount,2,1,0,,,,,0,gem,1,i\nwarmWelcome,wins,3,1,0,,,,,0,gem,1,i\n",
                    "All stages of achievement 'warmWelcome' must have the same achievementType: wins");
}

TEST_F(AchievementsTest, CellsThatStopTheLoad) {
    // This must come before any Init, since it relies on the test starting with no table loaded.
    EXPECT_THROW_MESSAGE(Achievements::Get(AchievementId::warmWelcome), Core::Utils::InvalidOperationError,
                         "Not initialized");
    // Each row below has one bad cell, so the message can only be about that one. Ids, types and
    // rewards must match a known name exactly.
    ExpectLoadFails("Wins,wins,0,1,0,,,,,0,gem,1,i\n", "Cannot parse id: Wins in file achievements.csv");
    ExpectLoadFails("warmWelcome,win,0,1,0,,,,,0,gem,1,i\n", "Cannot parse type: win in file achievements.csv");
    ExpectLoadFails("warmWelcome,wins,0,1,0,,,,,0,gems,1,i\n", "CsvReward: Cannot parse rewardId: gems.");
    // The text has a header and no rows, so the missing column is noticed before any row is read.
    files["achievements.csv"] = "id,type,stage,goal,restricted,hotels,levels,timeLimitHours,reward\n";
    EXPECT_THROW_MESSAGE(Achievements::Init(), Core::Utils::InvalidOperationError,
                         "No column \"icon\" in file achievements.csv");
}

}  // namespace
