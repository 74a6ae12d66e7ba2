/*
 * Checks the counters a level collects and what is made of them: scores for goals and events,
 * reward coins, the achievement context and the indicators shown over the scene. Counters are
 * filled directly through Add, whose seven arguments are guests, rooms, coins, likes, smiles, food
 * served and rooms cleaned. Rewards are evaluated from the counters and the level's restrictions,
 * and the achievement context then reads both, so the evaluation has to come before it.
 */
#include <gtest/gtest.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "services/achievements/AchievementTriggerContext.h"

using Core::AppModule::Happenings::Cascade::CascadeTarget;
using Core::AppModule::Happenings::Marathon::MarathonTarget;
using Model::Game::FlyIndicatorKind;
using Model::Game::GameValues;
using Model::Level::GoalType;
using Model::Level::LevelGoal;
using namespace Model::GameEvents;

namespace {

class GameResultsTest : public LevelTest {};

}  // namespace

TEST(GameValuesTest, CountersByGoalMarathonAndCascadeTarget) {
    GameValues values;
    int changes = 0;
    const auto id = GameEvents<Events::GameValuesChangedEvent>::Add([&](const auto& ev) {
        ++changes;
        EXPECT_EQ(ev.gameValues, &values);
    });
    // Adding nothing but zeros still announces a change, which is why two calls give two events.
    values.Add(0, 0, 0, 0, 0, 0, 0);
    values.Add(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(values.GetValue(GoalType::guests), 1);
    EXPECT_EQ(values.GetValue(GoalType::rooms), 2);
    EXPECT_EQ(values.GetValue(GoalType::coins), 3);
    EXPECT_EQ(values.GetValue(GoalType::likes), 4);
    EXPECT_EQ(values.GetValue(GoalType::smiles), 5);
    EXPECT_EQ(values.GetMarathonScore(MarathonTarget::smiles), 5);
    EXPECT_EQ(values.GetCascadeScore(CascadeTarget::foodServed), 6);
    EXPECT_EQ(values.GetCascadeScore(CascadeTarget::roomsCleaned), 7);
    values.AddValuesByCascadeTarget(CascadeTarget::roomColorMatched, 10);
    // The 2 rooms added above also count as colour matches, and the 10 added here bring the
    // counter to 12.
    EXPECT_EQ(values.roomColorMatched, 12);
    EXPECT_EQ(changes, 2);  // silently
    // Values outside the enum throw instead of reading as zero, so a new target that is not
    // handled shows up at once.
    EXPECT_THROW(values.GetValue(static_cast<GoalType>(9)), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(values.GetMarathonScore(static_cast<MarathonTarget>(2)), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(values.GetCascadeScore(static_cast<CascadeTarget>(5)), Core::Utils::ArgumentOutOfRangeError);
    // The handler refers to locals of this test and must not outlive it.
    GameEvents<Events::GameValuesChangedEvent>::Remove(id);
}

TEST_F(GameResultsTest, RewardsOfAWonHardLevelAndOfALostOne) {
    meta->hardValue = true;
    meta->noBanishValue = false;
    meta->noTrashValue = true;
    meta->noExpireValue = false;
    Start(Plans({Plan(1, 0)}));
    // Rooms and smiles pay 4 each, likes 2 and coins their own amount: 3 rooms give 12, 10 likes
    // 20 and 4 smiles 16. Of the bonuses only the one for no trash is paid, 25 coins, because it
    // is the only restriction this level has.
    game->values.Add(0, 3, 250, 10, 4, 0, 0);
    auto& results = game->results;
    results.EvaluateBaseRewards(*game, true);
    EXPECT_EQ(results.multiplier, 2);
    EXPECT_EQ((std::vector<int>{results.rewardForRooms, results.rewardForCoins, results.rewardForLikes,
                                results.rewardForSmiles, results.rewardForNoBanish, results.rewardForNoTrash,
                                results.rewardForNoExpire}),
              (std::vector<int>{12, 250, 20, 16, 0, 25, 0}));
    // The parts add up to 12 + 250 + 20 + 16 + 25 = 323, and the hard level doubles the sum.
    EXPECT_EQ(results.BaseRewardCoins(), 646);
    results.EvaluateBaseRewards(*game, false);  // once per level
    EXPECT_EQ(results.BaseRewardCoins(), 646);
    results.EvaluateVideoAdsReward();
    // The second call must not double again: 646 becomes 1292 once, not 2584.
    results.EvaluateVideoAdsReward();
    EXPECT_EQ(results.TotalRewardCoins(), 1292);
    // The single values are given before the multiplier, so likes show 20 and not 40.
    EXPECT_EQ(results.GetCoinsRewardValue(GoalType::likes), 20);
    EXPECT_EQ(results.GetCoinsRewardValue(GoalType::guests), 0);
    EXPECT_THROW(results.GetCoinsRewardValue(static_cast<GoalType>(7)), Core::Utils::ArgumentOutOfRangeError);

    // A new object is needed, because the one above keeps its first evaluation.
    Model::Game::GameResults lost;
    game->values = GameValues();
    game->values.Add(0, 3, 101, 10, 4, 0, 0);
    lost.EvaluateBaseRewards(*game, false);
    EXPECT_EQ(lost.multiplier, 1);
    // A lost level pays half of its coins in whole numbers, so 101 gives 50. Rooms, likes, smiles
    // and the bonus pay nothing, and the hard level's multiplier does not apply.
    EXPECT_EQ(lost.BaseRewardCoins(), 50);
}

TEST_F(GameResultsTest, TheGameOverAchievementContextReadsTheCounters) {
    Start(Plans({Plan(1, 0)}));
    game->values.Add(0, 2, 40, 3, 1, 0, 0);
    game->values.IncrementNoBanishFails();
    game->values.IncrementNoTrashFails();
    // The earned coins in the context come from this evaluation, which halves the 40 coins of a
    // lost level to 20.
    game->results.EvaluateBaseRewards(*game, false);
    const auto context = game->over.GetGameOverAchievementTriggerContext();
    EXPECT_EQ(context->loosedGuestsCount, 1);
    EXPECT_EQ(context->isItemDropped, true);
    EXPECT_EQ(context->earnedCoins, 20);
    EXPECT_EQ(context->likesCount, 3);
    EXPECT_EQ(context->roomColorMatched, 2);
    // The time depends on the clock, so only its presence can be checked.
    EXPECT_TRUE(context->currTime.has_value());
    EXPECT_EQ(context->areCheckinablesClean, true);
    // One dirty room is enough to lose the clean-rooms fact.
    game->checkinables.begin()->second->SetDirty();
    // The context is asked for anew, since the first one holds the state from before the room
    // became dirty.
    EXPECT_EQ(game->over.GetGameOverAchievementTriggerContext()->areCheckinablesClean, false);
}

TEST_F(GameResultsTest, IndicatorsShowAndFlyByTheGoalBoostersPlayerAndCascade) {
    meta->goalValue = LevelGoal(GoalType::coins, 100);
    boosters.moneyBooster = true;
    Start(Plans({Plan(1, 0)}));
    auto& indicators = game->indicators;
    const Model::Game::GameIndicators::Anchor anchor = &game->hotel->transform();

    indicators.MaybeCoinsFlyIndicator(anchor, 0);
    EXPECT_TRUE(main.shownIndicators.empty());
    indicators.MaybeCoinsFlyIndicator(anchor, 12);
    ASSERT_EQ(main.shownIndicators.size(), 1u);
    // With the money booster the indicator changes its kind, while the amount is shown as given:
    // 12 stays 12.
    EXPECT_EQ(main.shownIndicators[0].kind, FlyIndicatorKind::doubleCoins);
    EXPECT_EQ(main.shownIndicators[0].coins, 12);
    EXPECT_TRUE(main.shownIndicators[0].fly);
    indicators.LikeFlyIndicator(anchor);
    EXPECT_FALSE(main.shownIndicators.back().fly);  // not the goal

    main.shownIndicators.clear();
    main.firstHotelLevel = 5;
    // Of these three calls only the last shows anything. It takes both a first hotel level above 5
    // and the flag in the last argument, and the two calls before it lack one of them.
    indicators.MaybeThankYouFlyIndicator(anchor, Platform::Color::white(), true);
    main.firstHotelLevel = 6;
    indicators.MaybeThankYouFlyIndicator(anchor, Platform::Color::white(), false);
    indicators.MaybeThankYouFlyIndicator(anchor, Platform::Color::white(), true);
    ASSERT_EQ(main.shownIndicators.size(), 1u);
    EXPECT_EQ(main.shownIndicators[0].kind, FlyIndicatorKind::thankYou);

    main.shownIndicators.clear();
    indicators.MaybeFoodServedFlyIndicator(anchor, true);  // no cascade
    main.cascadeTarget = CascadeTarget::foodServed;
    main.isInMaxAvailableHotel = false;
    indicators.MaybeFoodServedFlyIndicator(anchor, true);
    main.isInMaxAvailableHotel = true;
    indicators.MaybeFoodServedFlyIndicator(anchor, true);
    // Again one call in four shows an indicator: the cascade must be running for food served, and
    // the player must be in the highest hotel available. It stays in place instead of flying,
    // since the level's goal is coins.
    indicators.MaybeRoomCleanedFlyIndicator(anchor);  // another target
    ASSERT_EQ(main.shownIndicators.size(), 1u);
    EXPECT_EQ(main.shownIndicators[0].kind, FlyIndicatorKind::foodServed);
    EXPECT_FALSE(main.shownIndicators[0].fly);
}
