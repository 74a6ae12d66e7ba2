/*
 * Checks how stored achievement records are merged with the design table, advanced, lapsed,
 * counted and written back. The fixture feeds a small table through TableSource and pins the
 * server clock, then the tests build PlayerAchievements from JSON or from the table alone. Stage
 * goals, time windows and hotel limits come from that table, while stage, progress and window end
 * belong to the player's record. Table, reader and clock are shared by the whole process, so they
 * are set before each test and put back after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/player/achievements/PlayerAchievements.h"
#include "data/tables/Achievements.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/Log.h"
#include "platform/time/Clock.h"

using Core::Utils::JsonHelper;
using Model::AchievementsModel::AchievementId;
using Model::Players::AchievementDto;
using Model::Players::SubStates::PlayerAchievement;
using Model::Players::SubStates::PlayerAchievements;

namespace {

// Server time in seconds. The JSON texts below spell out times derived from it, such as 1800086400
// for T + 86400 and 1800000600 for T + 600, so they must be changed together with it.
constexpr int64_t T = 1'800'000'000;

// cleanWork: three stages; everyday: one stage with a 24-hour window; taxiLL: one
// stage counted only in hotel 2 at levels 10 to 20.
const std::string achievementsCsv =
    "id,type,stage,goal,restricted,hotels,hotelsMax,levels,levelsMax,timeLimitHours,reward,rewardCount,icon\n"
    "cleanWork,winLevelWithCleanRooms,1,5,0,,,,,0,gem,5,c1\n"
    "cleanWork,winLevelWithCleanRooms,2,20,0,,,,,0,gem,10,c2\n"
    "cleanWork,winLevelWithCleanRooms,3,50,0,,,,,0,gem,20,c3\n"
    "everyday,playEveryDayStreak,0,3,0,,,,,24,gem,5,e\n"
    "taxiLL,llCompleteTaxiOrder,0,10,YES,2,2,10,20,0,gem,5,t\n";

class AchievementProgressTest : public ::testing::Test {
protected:
    // The reader has to be in place before Init, which loads the achievements through it. It
    // ignores the requested name and returns the same text for any table.
    void SetUp() override {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::SetReader([](const std::string&) { return achievementsCsv; });
        Model::GameData::AchievementData::Achievements::Init();
        SetServerNow(T);
    }
    void TearDown() override {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
    }
    // The platform clock works in milliseconds, hence the factor of 1000. RunOnStart follows the
    // clock change so that server time is taken up again from the new value.
    static void SetServerNow(int64_t seconds) {
        Platform::Clock::SetUtcNow([seconds] { return seconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
    }
    // Fields that a record leaves out take their defaults, which lets the tests store only what
    // matters to them.
    static PlayerAchievements Read(const std::string& text) {
        return PlayerAchievements(JsonHelper::FromJson<std::vector<AchievementDto>>(text));
    }
};

}  // namespace

TEST_F(AchievementProgressTest, BuildingTakesKnownStoredRecordsThenFillsTheTableInItsOrder) {
    // The capture has to exist before Read, because the warning about the unknown id is logged
    // while the records are being taken in.
    Platform::LogCapture log;
    PlayerAchievements achievements = Read(
        R"([{"id":"everyday","stage":0,"progress":1},{"id":"bestEver","stage":2},)"
        R"({"id":"cleanWork","stage":0,"progress":7,"resetAfterRestart":true},{"id":"everyday","stage":0,"progress":2}])");

    // The repeated everyday record keeps its first position but takes the data of the later one.
    // bestEver is dropped, and taxiLL, which was not stored, is added from the table at the end.
    EXPECT_EQ(achievements.GetAllPlayerAchievementIds(),
              (std::vector<AchievementId>{AchievementId::everyday, AchievementId::cleanWork, AchievementId::taxiLL}));
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              std::vector<std::string>{"PlayerAchievements: Unknown achievementsId: bestEver"});
    EXPECT_EQ(achievements.GetPlayerAchievement(AchievementId::everyday)->progress, 2);  // the later one

    const PlayerAchievement& clean = *achievements.GetPlayerAchievement(AchievementId::cleanWork);
    EXPECT_EQ(clean.stage, 1);  // raised to the first stage
    EXPECT_EQ(clean.progress, 0);  // counted only within the run that wrote it
    EXPECT_FALSE(clean.resetAfterRestart);
    // An id that is neither stored nor in the table has no record, so the lookup gives null and
    // callers must be ready for it.
    EXPECT_EQ(achievements.GetPlayerAchievement(AchievementId::thrifty), nullptr);
    // cleanWork is back at its first stage with no progress and taxiLL was never touched, so both
    // count as empty and are left out.
    EXPECT_EQ(JsonHelper::ToJson(achievements.ToDtoList()), R"([{"id":"everyday","progress":2,"stage":0}])");
}

TEST_F(AchievementProgressTest, StoredListHoldsRecordsThatAreNotEmptySortedByName) {
    // Even without stored data the object holds a record for each achievement of the table. All of
    // them are empty, and the result is then no list at all instead of an empty one.
    EXPECT_FALSE(PlayerAchievements().ToDtoList().has_value());

    const std::string text =
        R"([{"id":"cleanWork","notified":true,"progress":4,"resetAfterRestart":true,"stage":2},)"
        R"({"id":"everyday","progress":1,"resetTimeEnd":1800086400,"stage":0},{"id":"taxiLL","progress":0,"stage":1}])";
    PlayerAchievements achievements = Read(R"([{"id":"taxiLL","stage":1},{"id":"everyday","progress":1,"resetTimeEnd":1800086400},)"
                                           R"({"id":"cleanWork","stage":2,"progress":4,"notified":true}])");
    // This flag is set by hand because reading it from storage would clear it and the progress
    // with it, as the 7 of cleanWork became 0 in the test above.
    achievements.GetPlayerAchievement(AchievementId::cleanWork)->resetAfterRestart = true;
    EXPECT_EQ(JsonHelper::ToJson(achievements.ToDtoList()), text);
}

TEST_F(AchievementProgressTest, ATimeLimitedStageOpensItsWindowWithTheFirstProgressAndLapsesAtItsEnd) {
    PlayerAchievements achievements;
    PlayerAchievement& everyday = *achievements.GetPlayerAchievement(AchievementId::everyday);

    everyday.AddProgress(1, T);
    // The table's limit of 24 hours gives 24 * 3600 = 86400 seconds, counted from the first
    // progress.
    EXPECT_EQ(everyday.resetTimeEnd, T + 86400);
    SetServerNow(T + 3600);
    everyday.AddProgress(2, T + 3600);
    EXPECT_EQ(everyday.resetTimeEnd, T + 86400);  // the window stays as opened

    struct Case {
        int64_t now;
        int32_t progress;
        bool stageCompleted;
    };
    // The end itself is already outside the window: at T + 86399 the progress of 1 + 2 = 3 still
    // meets the goal of 3, and one second later it reads as 0.
    for (const Case& c : {Case{T + 86399, 3, true}, Case{T + 86400, 0, false}, Case{T + 90000, 0, false}}) {
        EXPECT_EQ(everyday.GetProgress(c.now), c.progress) << c.now;
        EXPECT_EQ(everyday.IsStageCompleted(c.now), c.stageCompleted) << c.now;
    }
    EXPECT_EQ(everyday.progress, 3);  // reading does not change it

    SetServerNow(T + 90000);
    // The lapsed 3 is dropped before the new progress is added, so the result is 1 and not 4, and
    // a fresh window opens at this moment.
    everyday.AddProgress(1, T + 90000);
    EXPECT_EQ(everyday.progress, 1);
    EXPECT_EQ(everyday.resetTimeEnd, T + 90000 + 86400);

    // The second window ended at T + 176400, so it has lapsed by now. Adding zero clears the old
    // progress but opens no new window.
    everyday.AddProgress(0, T + 200000);  // a lapse is noticed also without progress
    EXPECT_EQ(everyday.progress, 0);
    EXPECT_FALSE(everyday.resetTimeEnd.has_value());

    PlayerAchievement& clean = *achievements.GetPlayerAchievement(AchievementId::cleanWork);
    clean.AddProgress(3, T);
    EXPECT_FALSE(clean.resetTimeEnd.has_value());  // no window without a time limit
}

TEST_F(AchievementProgressTest, SkippingMinutesMovesTheWindowsEnd) {
    PlayerAchievements achievements = Read(R"([{"id":"everyday","progress":1,"resetTimeEnd":1800000600}])");
    // The stored end is T + 600, and 5 minutes take 300 seconds off it. A record without a window,
    // such as cleanWork below, does not gain one by skipping.
    achievements.SkipMinutesToReset(AchievementId::everyday, 5);
    EXPECT_EQ(achievements.GetPlayerAchievement(AchievementId::everyday)->resetTimeEnd, T + 300);
    achievements.SkipMinutesToReset(AchievementId::cleanWork, 5);
    EXPECT_FALSE(achievements.GetPlayerAchievement(AchievementId::cleanWork)->resetTimeEnd.has_value());
}

TEST_F(AchievementProgressTest, CompletedStagesAndRewardsReadyToCollect) {
    struct Case {
        const char* stored;
        int32_t completedStages;
        std::vector<AchievementId> ready;
    };
    // Completed stages are those before the current one: cleanWork at stage 2 with 20 of 20 counts
    // one, and stage 2 itself is ready to collect. Stage 4 lies past the last, so three are done
    // and nothing is ready. In the last case the window ends exactly at T, so the 5 stored for
    // everyday no longer counts.
    const Case cases[] = {
        {"[]", 0, {}},
        {R"([{"id":"cleanWork","stage":2,"progress":20}])", 1, {AchievementId::cleanWork}},
        {R"([{"id":"cleanWork","stage":4,"progress":50}])", 3, {}},
        {R"([{"id":"everyday","stage":1},{"id":"taxiLL","progress":10}])", 1, {AchievementId::taxiLL}},
        {R"([{"id":"everyday","progress":5,"resetTimeEnd":1800000000}])", 0, {}},
    };
    for (const Case& c : cases) {
        PlayerAchievements achievements = Read(c.stored);
        EXPECT_EQ(achievements.GetCompletedStagesCount(), c.completedStages) << c.stored;
        std::vector<AchievementId> ready;
        // The enumerator starts before the first element, so MoveNext has to succeed before
        // Current may be used.
        for (auto ready_ = achievements.GetReadyToCollect(); ready_.MoveNext();) ready.push_back(ready_.Current()->id);
        EXPECT_EQ(ready, c.ready) << c.stored;
    }
}

TEST_F(AchievementProgressTest, RestrictedStagesCountInTheirHotelAndShowOnceTheFurthestHotelReachesThem) {
    PlayerAchievements achievements;
    const PlayerAchievement& taxi = *achievements.GetPlayerAchievement(AchievementId::taxiLL);
    const PlayerAchievement& clean = *achievements.GetPlayerAchievement(AchievementId::cleanWork);
    struct Case {
        int32_t hotel;
        int32_t level;
        bool available;  // as the current hotel
        bool visible;    // as the furthest hotel
    };
    // Both ends of the level range 10 to 20 belong to it. Visibility has no upper end: hotel 3
    // level 1 shows the stage because hotel 2 is behind the player, whereas hotel 1 level 30 does
    // not, however high its level.
    for (const Case& c : {Case{2, 15, true, true}, Case{2, 10, true, true}, Case{2, 20, true, true},
                          Case{2, 21, false, true}, Case{2, 9, false, false}, Case{3, 15, false, true},
                          Case{3, 1, false, true}, Case{1, 30, false, false}}) {
        EXPECT_EQ(taxi.IsCurrentHotelAvailable(c.hotel, c.level), c.available) << c.hotel << "/" << c.level;
        EXPECT_EQ(taxi.IsVisuallyAvailable(c.hotel, c.level), c.visible) << c.hotel << "/" << c.level;
        EXPECT_TRUE(clean.IsCurrentHotelAvailable(c.hotel, c.level));
    }

    // Stage 4 is past cleanWork's last stage, so there is nothing left to count in any hotel, but
    // the finished achievement is still shown.
    PlayerAchievements done = Read(R"([{"id":"cleanWork","stage":4}])");
    EXPECT_FALSE(done.GetPlayerAchievement(AchievementId::cleanWork)->IsCurrentHotelAvailable(1, 1));
    EXPECT_TRUE(done.GetPlayerAchievement(AchievementId::cleanWork)->IsVisuallyAvailable(1, 1));
}
