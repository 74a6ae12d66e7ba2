/*
 * Tests how level rows are looked up, repeated past the table's end and parsed, and when a goal
 * counts as reached. The fixture loads a small hotels table first, then each test stores level
 * tables as text under the file name of the hotel. Level tables are read at the first lookup and
 * kept afterwards, so a text has to be in place before its hotel is asked for. The goal tests at
 * the end need no tables and use a simple context of counters.
 */
#include "TablesFixture.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMetas.h"

using namespace Model::Level;
using Core::Utils::IntRange;

namespace {

const std::string header =
    "num,ver,startLoop,tutorialLife,goalType,goalValue,guests,orders,hard,timeLimit,noBanish,noTrash,noExpire,"
    "difficulty,likesEnabled,smilesEnabled,roomColorsEnabled,startGuests,minGuests,spawnProbability,sleepTime,"
    "doubleActionProbability\n";

// A row of the header above: num, the loop mark and the goal value; the rest fixed.
std::string Row(int num, const std::string& startLoop = "0") {
    // The goal value equals num, so each row differs, while guests, orders and time stay the same
    // throughout.
    return std::to_string(num) + ",1," + startLoop + ",0,guests," + std::to_string(num) +
           ",5,3,,120,,,,2,1,0,0,1,1,50,100,10\n";
}

// Two hotels exist in these tests, so level lookups take hotel ids 1 and 2 and refuse 3.
class LevelMetasTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        files["hotels.csv"] =
            "id,regionId,earningsValue,earningsPeriod,nextHotelChapterId,rateUsPopup,requestNotifications,"
            "unlimitedLives,gem,superBloom,confetti,speedBooster,timeBooster,moneyBooster,coin2\n"
            "1,1,0,0,0,,,0,0,0,0,0,0,0,0\n2,1,0,0,0,,,0,0,0,0,0,0,0,0\n";
        Model::GameData::Hotels::Init();
    }

    // A table of `count` rows numbered from 1, marked as loop start at the given nums.
    void Table(int hotelId, int count, std::initializer_list<int> marked) {
        // Several rows may be marked on purpose, to check which mark wins.
        std::string text = header;
        for (int num = 1; num <= count; ++num) {
            bool mark = std::find(marked.begin(), marked.end(), num) != marked.end();
            text += Row(num, mark ? "1" : "0");
        }
        files[LevelMetas::csvFileAddr(hotelId)] = text;
    }
};

TEST_F(LevelMetasTest, LevelsPastTheTableRepeatFromTheLoopStart) {
    Table(1, 100, {61, 80});
    Table(2, 100, {});
    struct Case {
        int hotelId;
        int level;
        int num;
    };
    // In hotel 1 the first mark, 61, wins over 80, so rows 61 to 100 repeat every 40 levels: 101
    // gives 61, 140 gives 100 and 141 gives 61 again. Hotel 2 has no mark and repeats the whole
    // table, so 250 gives 50.
    const Case cases[] = {{1, 1, 1},    {1, 100, 100}, {1, 101, 61}, {1, 140, 100}, {1, 141, 61},
                          {2, 101, 1},  {2, 250, 50},  {2, 100, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelMetas::Get(c.hotelId, c.level)->num(), c.num) << "hotel " << c.hotelId << " level " << c.level;
    }
    // The index counts from 0, so row 61 has index 60. Without a mark the loop starts at index 0.
    EXPECT_EQ(LevelMetas::GetStartLoopIdx(1), 60);
    EXPECT_EQ(LevelMetas::GetStartLoopIdx(2), 0);
    // This compares pointers: asking twice must return the same level object, not a second parse
    // of the row.
    EXPECT_EQ(LevelMetas::Get(1, 5), LevelMetas::Get(1, 5));
}

TEST_F(LevelMetasTest, ReadsEveryPropertyWithColumnsInAnyOrder) {
    // A range takes its minimum from the named column and its maximum from the cell right after
    // it, whatever that column is called. The one-letter columns here hold those maxima, so a
    // range and its neighbour must move together.
    files["levels01.csv"] =
        "specialNumber,x,specialGuests,y,unwantedOrders,z,certainOrders,w,foodOrders,v,nonColoredGuests,u,"
        "doubleActionProbability,sleepers,t,sleepTime,spawnProbability,minGuests,startGuests,roomColorsEnabled,"
        "smilesEnabled,likesEnabled,difficulty,noExpire,noTrash,noBanish,timeLimit,hard,orders,guests,goalValue,"
        "goalType,tutorialLife,startLoop,ver,num\n"
        "9,10,7,8,1,2,3,4,5,6,0,1,25,3,,150,40,2,3,1,YES,1,4,noExpire,noTrash,noBanish,180,hard,12,10,300,coins,"
        "1,YES,2,1\n";
    auto level = LevelMetas::Get(1, 1);
    EXPECT_EQ(level->num(), 1);
    EXPECT_EQ(level->version(), 2);
    EXPECT_TRUE(level->startLoop());
    EXPECT_TRUE(level->tutorialLife());
    EXPECT_EQ(level->goal(), LevelGoal(GoalType::coins, 300));
    EXPECT_EQ(level->guests(), 10);
    EXPECT_EQ(level->orders(), 12);
    EXPECT_TRUE(level->hard());
    EXPECT_EQ(level->timeLimitSeconds(), 180);
    EXPECT_TRUE(level->noBanish());
    EXPECT_TRUE(level->noTrash());
    EXPECT_TRUE(level->noExpire());
    EXPECT_EQ(level->difficulty(), 4);
    EXPECT_TRUE(level->likesEnabled());
    EXPECT_TRUE(level->smilesEnabled());
    EXPECT_TRUE(level->roomColorsEnabled());
    EXPECT_EQ(level->guestSpawnPlan(), (GuestSpawnPlan{3, 2, 40}));
    EXPECT_EQ(level->sleepTime(), 150);
    // The cell after sleepers is empty, so the maximum falls back to the minimum of 3.
    EXPECT_EQ(level->sleepers(), IntRange(3, 3));
    EXPECT_EQ(level->doubleActionProbability(), 25);
    EXPECT_EQ(level->nonColoredGuests(), IntRange(0, 1));
    EXPECT_EQ(level->foodOrders(), IntRange(5, 6));
    EXPECT_EQ(level->certainOrders(), IntRange(3, 4));
    EXPECT_EQ(level->unwantedOrders(), IntRange(1, 2));
    EXPECT_EQ(level->specialGuests(), IntRange(7, 8));
    EXPECT_EQ(level->specialNumber(), IntRange(9, 10));
}

TEST_F(LevelMetasTest, FlagsRangesAndWordsReadOnlyTheirExactForms) {
    // startLoop and likesEnabled are flags; hard and noBanish are words; sleepers a pair of cells.
    files["levels01.csv"] =
        "num,ver,startLoop,tutorialLife,goalType,goalValue,guests,orders,hard,timeLimit,noBanish,noTrash,noExpire,"
        "difficulty,likesEnabled,smilesEnabled,roomColorsEnabled,startGuests,minGuests,spawnProbability,sleepTime,"
        "sleepers,sleepersMax,doubleActionProbability\n"
        "1,1,1,0,guests,1,5,3,hard,120,noBanish,,,2,YES,0,0,1,1,50,100,3,,10\n"
        "2,1,true,0,0,1,5,3,Hard,120,nobanish,,,2,yes,0,0,1,1,50,100,5,2,10\n"
        "3,1,yes,0,1,1,5,3,1,120,1,,,2,Yes,0,0,1,1,50,100,,,10\n"
        "4,1,0,0,guests,1,5,3,YES,120,YES,,,2,true,0,0,1,1,50,100,x,4,10\n";
    struct Case {
        int level;
        bool startLoop, hard, noBanish, likes;
        IntRange sleepers;
        GoalType goal;
    };
    // Flags are true for "1" and "YES" only, and words only for the column's own name, so "Hard",
    // "1" and "YES" leave hard false. A goal type may also be a number: 0 is guests, 1 is coins.
    // For sleepers, "5,2" becomes 5 to 5 because the maximum may not lie below the minimum, and
    // "x,4" becomes 0 to 4.
    const Case cases[] = {
        {1, true, true, true, true, IntRange(3, 3), GoalType::guests},
        {2, false, false, false, false, IntRange(5, 5), GoalType::guests},
        {3, false, false, false, false, IntRange(0, 0), GoalType::coins},
        {4, false, false, false, false, IntRange(0, 4), GoalType::guests},
    };
    for (const auto& c : cases) {
        auto level = LevelMetas::Get(1, c.level);
        EXPECT_EQ(level->startLoop(), c.startLoop) << c.level;
        EXPECT_EQ(level->hard(), c.hard) << c.level;
        EXPECT_EQ(level->noBanish(), c.noBanish) << c.level;
        EXPECT_EQ(level->likesEnabled(), c.likes) << c.level;
        EXPECT_EQ(level->sleepers(), c.sleepers) << c.level;
        EXPECT_EQ(level->goal().type, c.goal) << c.level;
        // These ranges are optional: a table without the column still loads and gives 0 to 0.
        EXPECT_EQ(level->nonColoredGuests(), IntRange(0, 0)) << "absent column";
    }
}

TEST_F(LevelMetasTest, FailuresOfArgumentsAndTables) {
    Table(1, 3, {});
    // Levels and hotels both count from 1, so 0 is refused for either.
    EXPECT_THROW_MESSAGE(LevelMetas::Get(1, 0), Core::Utils::ArgumentError, "Invalid levelNum: 0");
    EXPECT_THROW_MESSAGE(LevelMetas::Get(0, 1), Core::Utils::ArgumentError, "Invalid hotelId: 0");
    EXPECT_THROW_MESSAGE(LevelMetas::Get(3, 1), Core::Utils::ArgumentError, "Invalid hotelId: 3");

    // Several required columns are missing here; the error names goalType, the first of them,
    // together with the file.
    files["levels02.csv"] = "num,ver,startLoop,tutorialLife,goalValue\n1,1,0,0,5\n";
    EXPECT_THROW_MESSAGE(LevelMetas::Get(2, 1), Core::Utils::InvalidOperationError,
                         "No column \"goalType\" in file levels02.csv");
    // Goal names are matched with their case. An unknown one is an error, unlike an unknown flag,
    // which just reads as false.
    files["levels02.csv"] = header + "1,1,0,0,Guests,5,5,3,,120,,,,2,1,0,0,1,1,50,100,10\n";
    EXPECT_THROW_MESSAGE(LevelMetas::Get(2, 1), Core::Utils::InvalidOperationError,
                         "Cannot parse goalType: Guests in file levels02.csv");
    // A table with a header but no rows has nothing to repeat, so it is refused.
    files["levels02.csv"] = header;
    EXPECT_THROW_MESSAGE(LevelMetas::Get(2, 1), Core::Utils::InvalidOperationError, "No levels in file levels02.csv");

    // Nothing was cached for the failed table: a repaired one is read on the next lookup.
    files["levels02.csv"] = header + Row(1);
    // With a single row, every level past it repeats that row, so level 7 gives row 1.
    EXPECT_EQ(LevelMetas::Get(2, 7)->num(), 1);
}

TEST_F(LevelMetasTest, ALoopMarkOutsideTheTableStartsTheLoopAtItsNearestRow) {
    std::string text = header;
    for (int num = 1; num <= 4; ++num) text += Row(num * 10, num == 2 ? "1" : "0");  // the mark says row 20
    files["levels01.csv"] = text;
    // The start index is derived from the mark's num, not from its position: num 20 would mean
    // index 19, which is limited to 3, the last of the four rows. The loop is then one row long,
    // so levels 5 and 6 both give row 40.
    EXPECT_EQ(LevelMetas::GetStartLoopIdx(1), 3);
    EXPECT_EQ(LevelMetas::Get(1, 5)->num(), 40);
    EXPECT_EQ(LevelMetas::Get(1, 6)->num(), 40);
}

struct CountsContext {
    int32_t guests = 0, coinCount = 0, likeCount = 0, smileCount = 0;
    int32_t spawnedGuests() const { return guests; }
    int32_t coins() const { return coinCount; }
    int32_t likes() const { return likeCount; }
    int32_t smiles() const { return smileCount; }
};

TEST(LevelGoalTest, AGoalIsReachedAtItsValue) {
    // The values are guests, coins, likes and smiles in this order. Reaching the exact value is
    // enough: 19 of 20 guests fail, 20 pass, while 3 likes miss a goal of 4.
    CountsContext ctx{19, 100, 3, 4};
    EXPECT_FALSE(LevelGoal(GoalType::guests, 20).IsGoalReached(ctx));
    ctx.guests = 20;
    EXPECT_TRUE(LevelGoal(GoalType::guests, 20).IsGoalReached(ctx));
    EXPECT_TRUE(LevelGoal(GoalType::coins, 100).IsGoalReached(ctx));
    EXPECT_FALSE(LevelGoal(GoalType::likes, 4).IsGoalReached(ctx));
    EXPECT_TRUE(LevelGoal(GoalType::smiles, 4).IsGoalReached(ctx));
    // rooms is a known goal type that cannot be evaluated, so it gets its own error. A value
    // outside the enum, like 9 below, is reported as out of range.
    EXPECT_THROW_MESSAGE(LevelGoal(GoalType::rooms, 1).IsGoalReached(ctx), Core::Utils::NotImplementedError,
                         "Not implemented yet: rooms");
    EXPECT_THROW_MESSAGE(LevelGoal(static_cast<GoalType>(9), 1).IsGoalReached(ctx),
                         Core::Utils::ArgumentOutOfRangeError, "Unsupported GoalType: 9");
    // Converting to the mutable form and back must keep both type and value.
    EXPECT_EQ(LevelGoal(GoalType::likes, 7).ToLevelGoalMutable().ToLevelGoal(), LevelGoal(GoalType::likes, 7));
}

}  // namespace
