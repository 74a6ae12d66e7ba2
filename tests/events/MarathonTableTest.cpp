/*
 * Pins down the rules of the marathon table and of the leagues. The table tests feed rows and the
 * player's own score into MarathonTable and compare the order of ids with two positions: myNewIdx,
 * where the player belongs by score, and myIdx, where he is drawn. The two differ while a rise is
 * being animated. The league tests are plain tables of places, resulting moves and gift skins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "events/marathon/MarathonLeagues.h"
#include "events/marathon/MarathonTable.h"

namespace {

using Core::AppModule::Happenings::Marathon::GetFinalRewardSkin;
using Core::AppModule::Happenings::Marathon::GetLeagueMove;
using Core::AppModule::Happenings::Marathon::GiftSkin;
using Core::AppModule::Happenings::Marathon::LeagueChangeType;
using Core::AppModule::Happenings::Marathon::MarathonTable;
using Row = MarathonTable::Row;

Row R(const std::string& id, int32_t score, bool cheater = false) {
    Row row;
    row.userId = id;
    row.nick = id;
    row.score = score;
    row.cheater = cheater;
    return row;
}

std::vector<std::string> Ids(const MarathonTable& table) {
    std::vector<std::string> ids;
    for (const auto& row : table.Rows()) ids.push_back(row.userId);
    return ids;
}

class MarathonTableTest : public ::testing::Test {
protected:
    // Read through the callback on each question, so a test can go offline with a table already
    // filled.
    bool online = true;
    MarathonTable table{[] { return std::string("me"); }, [this] { return online; }};
};

TEST_F(MarathonTableTest, OwnRowComesFirstAmongEqualScoresAndTakesTheOwnScore) {
    // The own row comes in with 1 and is ranked with the 50 passed beside it. Among the three rows
    // of 50 it goes first, while a and b keep their given order. Place numbers are the index plus
    // one.
    table.UpdateRows({R("a", 50), R("me", 1), R("b", 50), R("c", 70)}, 50);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"c", "me", "a", "b"}));
    EXPECT_EQ(table.GetMy()->score, 50);
    EXPECT_EQ(table.myIdx(), 1);
    EXPECT_EQ(table.myNewIdx(), 1);
    EXPECT_EQ(table.MyNewPlaceNum(), 2);
}

TEST_F(MarathonTableTest, RiseIsDrawnAtTheOldPlaceAndWalkedHomeBySwaps) {
    std::vector<Row> rows;
    // Gives p0 100 points, p1 90 and so on down to p8 with 20.
    for (int i = 0; i < 9; ++i) rows.push_back(R("p" + std::to_string(i), 100 - i * 10));
    rows.push_back(R("me", 0));
    table.UpdateRows(rows, 25);  // between p7 (30) and p8 (20)
    ASSERT_EQ(table.myIdx(), 8);
    table.UpdateScoreAndResortRows(25, true);
    ASSERT_EQ(table.myIdx(), 8);
    table.SetMyIdx(7);
    // 65 lies between p3 (70) and p4 (60), so the new index is 4. The row stays drawn at 7, the
    // position set just before.
    table.UpdateRows(rows, 65);  // rises to index 4... drawn at 7
    EXPECT_EQ(table.myNewIdx(), 4);
    EXPECT_EQ(table.myIdx(), 7);
    EXPECT_EQ(table.Get(7).userId, "me");
    // Each swap moves the own row up by one and the neighbour down by one. After the steps 6, 5
    // and 4 the rows are in true score order, so no further sort is needed.
    for (int step = 6; step >= 4; --step) table.SwapMyRowWith(step);
    EXPECT_EQ(table.myIdx(), 4);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"p0", "p1", "p2", "p3", "me", "p4", "p5", "p6", "p7", "p8"}));
}

TEST_F(MarathonTableTest, TableWithoutTheOwnRowLeavesThePlayerUnplaced) {
    // With no own row, the score of 3 is given to nobody. The new index is -1 while myIdx is
    // empty, so callers have to handle two forms of unplaced.
    table.UpdateRows({R("a", 5), R("b", 9)}, 3);
    EXPECT_EQ(table.myNewIdx(), -1);
    EXPECT_FALSE(table.myIdx().has_value());
    EXPECT_FALSE(table.GetMy().has_value());
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"b", "a"}));
}

TEST_F(MarathonTableTest, EmptyOrOfflineTablesAreKeptInTheirOrder) {
    table.UpdateRows({R("me", 10), R("a", 20)}, 10);
    ASSERT_EQ(table.myIdx(), 1);
    online = false;
    // Offline, neither the 40 nor the order of scores is applied, and myIdx keeps its 1 although
    // the own row now stands at 0.
    table.UpdateRows({R("me", 10), R("a", 5), R("b", 30)}, 40);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"me", "a", "b"}));
    EXPECT_EQ(table.myIdx(), 1);
    table.UpdateScoreAndResortRows(99, true);
    EXPECT_EQ(table.myIdx(), 1);
    online = true;
    // An empty table leaves myIdx at 1 as well, so it is no valid index without a look at
    // RowCount.
    table.UpdateRows({}, 40);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.myIdx(), 1);
}

TEST_F(MarathonTableTest, SwapsOutsideTheRowsChangeNothing) {
    table.UpdateRows({R("me", 10), R("a", 20)}, 10);
    // The row count itself (2) and negative values are out of range, on either side of the pair.
    for (auto [x, y] : {std::pair{0, 2}, {-1, 0}, {1, -5}}) {
        table.SwapRows(x, y);
        EXPECT_EQ(Ids(table), (std::vector<std::string>{"a", "me"}));
    }
}

TEST_F(MarathonTableTest, SortedIdsLeaveCheatersOut) {
    // The ids come in alphabetical order, not by score.
    table.UpdateRows({R("zed", 1), R("me", 2), R("cheat", 900, true), R("amy", 3)}, 2);
    EXPECT_EQ(table.GetSortedUserIds(), (std::vector<std::string>{"amy", "me", "zed"}));
}

TEST_F(MarathonTableTest, LessonAnimationStartsUpToFourPlacesLower) {
    table.UpdateRows({R("a", 9), R("me", 8), R("b", 7), R("c", 6)}, 8);
    // Four below index 1 would be 5, so the last row, 3, is the limit. Only the drawn index moves;
    // the rows stay as they are.
    table.SetMyIdxToSomeAnimation();
    EXPECT_EQ(table.myIdx(), 3);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"a", "me", "b", "c"}));
}

Model::Happenings::League League(int32_t num, std::optional<int32_t> up, std::optional<int32_t> down) {
    Model::Happenings::League league;
    league.num = num;
    league.placeUp = up;
    league.placeDown = down;
    return league;
}

// king needs place 1 in league 5: place 1 in league 3 has no placeUp either and yields no move at
// all. In the last case the demotion popup still shows, although the league stays at 1.
TEST(MarathonLeagues, MoveOfEachPlace) {
    struct Case {
        int32_t num;
        std::optional<int32_t> up, down;
        int32_t place;
        std::optional<LeagueChangeType> popup;
        int32_t stored;
        bool king;
    };
    const Case cases[] = {
        {5, std::nullopt, 40, 1, LeagueChangeType::king, 5, true},
        {5, std::nullopt, 40, 2, std::nullopt, 5, false},
        {4, 10, 40, 1, LeagueChangeType::promotion, 5, false},
        {1, 10, std::nullopt, 10, LeagueChangeType::promotion, 2, false},  // placeUp inclusive
        {2, 10, 40, 11, std::nullopt, 2, false},
        {2, 10, 40, 40, LeagueChangeType::demotion, 1, false},  // placeDown inclusive
        {3, std::nullopt, std::nullopt, 1, std::nullopt, 3, false},
        {2, 10, 40, 0, std::nullopt, 2, false},  // unplaced: no move
        {1, 1, 2, 5, LeagueChangeType::demotion, 1, false},  // never below league 1
    };
    for (const Case& c : cases) {
        // Place 0 has to be told apart from a good place, as it would otherwise pass a test for
        // being at or above placeUp.
        const auto move = GetLeagueMove(League(c.num, c.up, c.down), c.place);
        EXPECT_EQ(move.popup, c.popup) << c.num << " " << c.place;
        EXPECT_EQ(move.leagueNum, c.stored) << c.num << " " << c.place;
        EXPECT_EQ(move.isKing, c.king) << c.num << " " << c.place;
    }
}

TEST(MarathonLeagues, RewardSkinsAndLeagueNumbers) {
    EXPECT_EQ(GetFinalRewardSkin(1, false), GiftSkin::chest3);
    EXPECT_EQ(GetFinalRewardSkin(2, false), GiftSkin::chest2);
    EXPECT_EQ(GetFinalRewardSkin(3, false), GiftSkin::chest1);
    EXPECT_EQ(GetFinalRewardSkin(4, false), GiftSkin::red);
    EXPECT_EQ(GetFinalRewardSkin(1, true), GiftSkin::empty);
    Model::Players::SubStates::PlayerMarathons marathons;
    // A kind without a record counts as league 1, and so does a stored 0.
    EXPECT_EQ(marathons.GetLeagueNum(7), 1);
    marathons.GetOrAddPersistent(7).leagueNum = 0;
    EXPECT_EQ(marathons.GetLeagueNum(7), 1);
    marathons.GetOrAddPersistent(7).leagueNum = 4;
    EXPECT_EQ(marathons.GetLeagueNum(7), 4);
}

}  // namespace
