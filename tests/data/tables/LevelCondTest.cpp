/*
 * Checks LevelCond, a hotel and level pair, as an ordered value, a hash key and a stored form. All
 * comparison operators are held against one expected CompareTo result, so they cannot disagree
 * with each other.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "common/LevelCond.h"

using Model::GameData::LevelCond;
using Model::GameData::LevelCondDto;

TEST(LevelCond, OrdersByHotelFirstThenByLevel) {
    struct Case {
        LevelCond a, b;
        int compare;
    };
    const Case cases[] = {
        {{1, 120}, {2, 1}, -1},  // a later hotel wins over any level number
        {{2, 1}, {1, 120}, 1},
        {{3, 7}, {3, 7}, 0},
        {{3, 6}, {3, 7}, -1},
        {{3, 8}, {3, 7}, 1},
        {{-1, 5}, {0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        // CompareTo must return exactly -1, 0 or 1, not just a value with the right sign.
        EXPECT_EQ(c.a.CompareTo(c.b), c.compare);
        EXPECT_EQ(c.a < c.b, c.compare < 0);
        EXPECT_EQ(c.a <= c.b, c.compare <= 0);
        EXPECT_EQ(c.a > c.b, c.compare > 0);
        EXPECT_EQ(c.a >= c.b, c.compare >= 0);
        EXPECT_EQ(c.a == c.b, c.compare == 0);
        EXPECT_EQ(c.a != c.b, c.compare != 0);
        EXPECT_EQ(c.a.Equals(c.b), c.compare == 0);
    }
}

TEST(LevelCond, TextHashAndStoredForm) {
    EXPECT_EQ(LevelCond(2, 15).ToString(), "{2, 15}");
    // The hotel times 397, combined with the level by exclusive or: 2 * 397 = 794, and 794 ^ 15 =
    // 789.
    EXPECT_EQ(LevelCond(2, 15).GetHashCode(), 789);
    // Wraps in 32 bits.
    EXPECT_EQ(LevelCond(0x7fffffff, 0).GetHashCode(), static_cast<int32_t>(0x7fffffffu * 397u));
    std::unordered_set<LevelCond> set = {LevelCond(1, 2), LevelCond(1, 2), LevelCond(2, 1)};
    EXPECT_EQ(set.size(), 2u);

    EXPECT_EQ(LevelCond(2, 15).ToDto(), (LevelCondDto{2, 15}));
    EXPECT_EQ(LevelCond(LevelCondDto{4, 9}), LevelCond(4, 9));
    EXPECT_EQ(nlohmann::json(LevelCondDto{2, 15}).dump(), R"({"hotel":2,"level":15})");
    // A field missing from the stored form reads as 0, so older or partial data still loads.
    const auto partial = nlohmann::json::parse(R"({"hotel":3})").get<LevelCondDto>();
    EXPECT_EQ(LevelCond(partial), LevelCond(3, 0));
}
