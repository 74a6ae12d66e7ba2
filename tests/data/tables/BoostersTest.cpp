/*
 * Exercises the booster lookups: when a booster opens, what a non-booster item yields, and how
 * random draws spread. Each case asks the static table directly, so no fixture or table file is
 * set up here. Error lines are read back through a log capture, which has to exist before the
 * calls it observes.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/tables/Boosters.h"
#include "platform/Log.h"

using namespace Model::GameData;
using Model::Players::PlayerItemId;

namespace {

TEST(BoostersTest, AvailabilityFollowsHotelThenLevel) {
    struct Case {
        PlayerItemId booster;
        int hotel;
        int level;
        bool available;
    };
    // Confetti opens at hotel 1 level 10, so 2/1 passes as well. moneyBooster opens at 2/6, and
    // even level 500 of hotel 1 comes before that.
    const Case cases[] = {
        {PlayerItemId::confetti, 1, 9, false},      {PlayerItemId::confetti, 1, 10, true},
        {PlayerItemId::confetti, 2, 1, true},       {PlayerItemId::moneyBooster, 1, 500, false},
        {PlayerItemId::moneyBooster, 2, 5, false},  {PlayerItemId::moneyBooster, 2, 6, true},
        {PlayerItemId::timeBooster, 1, 28, true},   {PlayerItemId::superBloom, 1, 23, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Boosters::IsBoosterAvailable(c.booster, c.hotel, c.level), c.available)
            << ToString(c.booster) << " at " << c.hotel << "/" << c.level;
        EXPECT_EQ(Boosters::IsBoosterAvailable(c.booster, LevelCond(c.hotel, c.level)), c.available);
    }
}

TEST(BoostersTest, OtherItemsAreNoBoostersAndSaySo) {
    Platform::LogCapture log;
    EXPECT_FALSE(Boosters::IsItemBooster(PlayerItemId::speedBoosterToken));
    EXPECT_EQ(Boosters::GetBoosterInfoById(PlayerItemId::gem), nullptr);
    EXPECT_FALSE(Boosters::IsBoosterAvailable(PlayerItemId::gem, 5, 1));
    // One line comes from GetBoosterInfoById and one from IsBoosterAvailable; IsItemBooster
    // answers false without logging.
    EXPECT_EQ(log.Lines(Platform::LogLevel::error), (std::vector<std::string>{"gem is not a booster!",
                                                                              "gem is not a booster!"}));
    const BoosterInfo* speed = Boosters::GetBoosterInfoById(PlayerItemId::speedBooster);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->boosterGemCost, 10);
    EXPECT_EQ(speed->countByPurchase, 1);
}

TEST(BoostersTest, RandomDrawsNeverGiveTheMoneyBooster) {
    std::map<PlayerItemId, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[Boosters::GetRandomBoosterInfo().boosterId];
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_FALSE(drawn.contains(PlayerItemId::moneyBooster));
    // Four boosters share 4000 draws, about 1000 each. The tolerance of 200 is roughly seven
    // standard deviations, so chance failures are negligible.
    for (auto [booster, count] : drawn) EXPECT_NEAR(count, 1000, 200) << ToString(booster);
}

}  // namespace
