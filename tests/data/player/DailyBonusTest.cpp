/*
 * Checks when the daily bonus can be collected, which day comes next and whether days were missed,
 * and then its stored form. Each row builds a bonus from a stored day and time, asks once at a
 * given moment and compares the answer with both output arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/player/bonuses/PlayerDailyBonus.h"
#include "foundation/core/json/JsonHelper.h"

using Core::Utils::JsonHelper;
using Model::Players::DailyBonusDto;
using Model::Players::SubStates::PlayerDailyBonus;

namespace {

constexpr int64_t T = 1'800'000'000;
constexpr int64_t hour = 3600;

struct BonusCase {
    const char* name;
    int32_t lastDayNum;
    int64_t lastRewardTimeSec;
    int64_t now;
    bool available;
    int32_t nextDayNum;
    bool lastFailed;
};

class DailyBonusCases : public ::testing::TestWithParam<BonusCase> {};

}  // namespace

TEST_P(DailyBonusCases, NextDayAndMissedDays) {
    const BonusCase& c = GetParam();
    PlayerDailyBonus bonus(DailyBonusDto{c.lastDayNum, c.lastRewardTimeSec});
    // Start values that a forgotten output would leave behind: no row expects day -1, and most
    // expect lastFailed to be false.
    int32_t nextDayNum = -1;
    bool lastFailed = true;
    EXPECT_EQ(bonus.IsRewardAvailable(c.now, nextDayNum, lastFailed), c.available);
    EXPECT_EQ(nextDayNum, c.nextDayNum);
    EXPECT_EQ(lastFailed, c.lastFailed);
}

// A reward is due after 18 hours, and from exactly 48 hours on days count as missed, which does
// not reset the day: day 3 still leads to 4. Day 5 repeats. While it is too soon, the last day is
// returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyBonusCases,
    ::testing::Values(BonusCase{"neverCollected", 0, 0, T, true, 1, false},
                      BonusCase{"day1After18Hours", 1, T, T + 18 * hour, true, 2, false},
                      BonusCase{"tooSoon", 2, T, T + 17 * hour + 59 * 60, false, 2, false},
                      BonusCase{"day5AgainAfter20Hours", 5, T, T + 20 * hour, true, 5, false},
                      BonusCase{"day5After50HoursMissedDays", 5, T, T + 50 * hour, true, 5, true},
                      BonusCase{"day3After48HoursMissedDays", 3, T, T + 48 * hour, true, 4, true},
                      BonusCase{"day3JustBefore48Hours", 3, T, T + 48 * hour - 1, true, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerDailyBonus, StoredFormLeavesOutZerosAndIsAbsentWhileNeverCollected) {
    EXPECT_FALSE(PlayerDailyBonus().ToDto().has_value());
    EXPECT_EQ(PlayerDailyBonus::ClampInPeriod(7), 5);

    const std::string text = R"({"lastDayNum":3,"lastRewardTimeSec":1800000000})";
    PlayerDailyBonus bonus(JsonHelper::FromJson<DailyBonusDto>(text));
    EXPECT_EQ(bonus.lastDayNum, 3);
    EXPECT_EQ(bonus.lastRewardTimeOffset(), (Core::Utils::DateTimeOffset{T * 1000, 0}));
    EXPECT_EQ(JsonHelper::ToJson(bonus.ToDto()), text);

    // A missing day reads as 0 and is left out again; the time alone is enough for the bonus to be
    // stored.
    PlayerDailyBonus timeOnly(DailyBonusDto{std::nullopt, T});
    EXPECT_EQ(JsonHelper::ToJson(timeOnly.ToDto()), R"({"lastRewardTimeSec":1800000000})");
}
