// The marathon leaderboard's layout (rows every 122 with the league gaps, the rows a
// scroll position shows, the position that centres a row), the own row's step time and
// the hotel-view icon's count-up.
#include <gtest/gtest.h>

#include "ui/popups/marathon/LeaderboardLayout.h"
#include "ui/popups/marathon/MarathonIconBtn.h"

namespace {

using View::Popups::Marathon::IconCountUp;
using View::Popups::Marathon::LeaderboardLayout;

// A row's y is its index times 122, plus 80 for each league gap above it. Places 1 to 10 are
// indexes 0 to 9, so the first gap lies before index 10; place 40 is index 39, so the second lies
// before that. Index 39 thus stands at 4758 + 160 = 4918.
TEST(MarathonLeaderboardLayout, RowsStandEvery122WithTheLeagueGaps) {
    LeaderboardLayout layout;
    layout.rowCount = 50;
    layout.placeUp = 10;
    layout.placeDown = 40;
    struct Case {
        int idx;
        float y;
    };
    for (const Case& c : {Case{0, 0}, {9, 9 * 122}, {10, 10 * 122 + 80}, {38, 38 * 122 + 80}, {39, 39 * 122 + 160},
                          {49, 49 * 122 + 160}})
        EXPECT_FLOAT_EQ(layout.RowY(c.idx), c.y) << c.idx;
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 50 * 122 + 160);
    // Without the two places there are no zones, and both gaps vanish from the rows and from the
    // height.
    layout.placeUp.reset();
    layout.placeDown.reset();
    EXPECT_FLOAT_EQ(layout.RowY(10), 10 * 122);
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 50 * 122);
}

// Position 1 is the top of the table and 0 the bottom. A hundred rows are 12200 high, so at 0 the
// view starts at 12200 - 366 = 11834, which is row 97; the extra row above makes 96. Indexes are
// held inside the table at both ends.
TEST(MarathonLeaderboardLayout, WindowKeepsOneRowAboveAndStaysInTheTable) {
    LeaderboardLayout layout;
    layout.rowCount = 100;
    const float viewport = 366;  // three rows
    auto top = layout.VisibleRows(1, viewport);
    EXPECT_EQ(top.topIdx, 0);
    EXPECT_EQ(top.bottomIdx, 3);
    auto bottom = layout.VisibleRows(0, viewport);
    EXPECT_EQ(bottom.bottomIdx, 99);
    EXPECT_EQ(bottom.topIdx, 96);  // rows 97 to 99 in view, one above
    auto middle = layout.VisibleRows(0.5f, viewport);
    EXPECT_LE(middle.bottomIdx - middle.topIdx + 1, 6);
    LeaderboardLayout few;
    few.rowCount = 2;
    const auto all = few.VisibleRows(0.3f, viewport);
    EXPECT_EQ(all.topIdx, 0);
    EXPECT_EQ(all.bottomIdx, 1);
}

TEST(MarathonLeaderboardLayout, ScrollPositionCentresTheRow) {
    LeaderboardLayout layout;
    layout.rowCount = 100;
    const float viewport = 4 * 122;  // four rows in view: range 96
    EXPECT_FLOAT_EQ(layout.ScrollPosForIdx(0, viewport), 1);
    EXPECT_FLOAT_EQ(layout.ScrollPosForIdx(99, viewport), 0);
    // Centring row 50 leaves one and a half rows above it in a view of four, so the view starts
    // 48.5 rows down a range of 96. The first and last rows cannot be centred and are held to 1
    // and 0.
    EXPECT_FLOAT_EQ(layout.ScrollPosForIdx(50, viewport), 1 - (50 - 2 + 0.5f) / 96);
    LeaderboardLayout short_;
    // Three rows fit into the view and leave no range to scroll, so the answer is the top.
    short_.rowCount = 3;
    EXPECT_FLOAT_EQ(short_.ScrollPosForIdx(2, viewport), 1);
}

// A step lasts 2 seconds divided by the number of steps, but no more than 0.3: six steps would
// give 0.33 and are cut, ten give 0.2.
TEST(MarathonLeaderboardLayout, SwapStepsShareTwoSecondsAtMostAFifthOfASecondLonger) {
    EXPECT_FLOAT_EQ(LeaderboardLayout::SwapStepDuration(1), 0.3f);
    EXPECT_FLOAT_EQ(LeaderboardLayout::SwapStepDuration(6), 0.3f);
    EXPECT_FLOAT_EQ(LeaderboardLayout::SwapStepDuration(10), 0.2f);
    EXPECT_FLOAT_EQ(LeaderboardLayout::SwapStepDuration(40), 0.05f);
}

// Nothing moves during the first second, then both values run linearly for 0.75. At 1.375 half of
// that is over: the score is 25 and the place 8. Later times keep the end values.
TEST(MarathonIconCountUp, PlaceAndScoreCountTogetherFrom1SecondFor0_75) {
    IconCountUp countUp;
    countUp.countsScore = true;
    countUp.fromScore = 10;
    countUp.toScore = 40;
    countUp.countsPlace = true;
    countUp.fromPlace = 12;
    countUp.toPlace = 4;
    EXPECT_FLOAT_EQ(countUp.Duration(), 1.75f);
    EXPECT_FLOAT_EQ(countUp.ScoreAt(0.5f), 10);
    EXPECT_FLOAT_EQ(countUp.ScoreAt(1.375f), 25);
    EXPECT_FLOAT_EQ(countUp.ScoreAt(2), 40);
    EXPECT_EQ(countUp.PlaceAt(1), 12);
    EXPECT_EQ(countUp.PlaceAt(1.375f), 8);
    EXPECT_EQ(countUp.PlaceAt(1.1f), 10);  // 10.93 truncated
    EXPECT_EQ(countUp.PlaceAt(1.75f), 4);
    // With neither value counted there is no wait either.
    IconCountUp nothing;
    EXPECT_FLOAT_EQ(nothing.Duration(), 0);
}

}  // namespace
