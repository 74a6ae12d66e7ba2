/*
 * Checks the limits on watching adverts and the stored form of the advert reel. An AdsWatchCounter
 * holds a watch count and the time of the next refill; each watch moves that time a full period
 * ahead, and once it is reached the count starts over. Most counter calls are given the current
 * time, so only the refill date test has to replace the clock. PlayerAdvWatch groups four such
 * counters with their limits, and PlayerAdvReel keeps its slots as parallel lists of items and
 * counts. Both of these are absent from storage while empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/bonuses/PlayerAdvReel.h"
#include "data/player/bonuses/PlayerAdvWatch.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/time/Clock.h"

using Core::AppModule::Routines::Modules::AdvReelBoosterInfo;
using Core::Utils::JsonHelper;
using Model::Players::AdvReelDto;
using Model::Players::AdvWatchDto;
using Model::Players::PlayerItemId;
using Model::Players::WatchCounterDto;
using Model::Players::SubStates::AdsCounterConfig;
using Model::Players::SubStates::AdsWatchCounter;
using Model::Players::SubStates::PlayerAdvReel;
using Model::Players::SubStates::PlayerAdvWatch;

namespace {

// Time in seconds. The stored texts below repeat it in digits, in seconds for the counters and in
// milliseconds for the reel, so they depend on this value.
constexpr int64_t T = 1'800'000'000;

// One run of a counter: its limit, the watches made and the answers expected at now. The config
// holds the number of watches first and the period in seconds second. An empty secondsLeft means
// that no period is running.
struct CounterCase {
    const char* name;
    AdsCounterConfig config;
    std::vector<int64_t> watches;  // times of the watches, in order
    int64_t now;
    bool watchLeft;
    int32_t watchesLeft;
    std::optional<int64_t> secondsLeft;
    bool refillReady;
};

class AdsWatchCounterCases : public ::testing::TestWithParam<CounterCase> {};

}  // namespace

TEST_P(AdsWatchCounterCases, AnswersAfterTheWatches) {
    const CounterCase& c = GetParam();
    AdsWatchCounter counter(std::nullopt, c.config);
    // The watches are replayed in order because each one depends on the state the previous one
    // left, including whether its period had already lapsed.
    for (int64_t at : c.watches) counter.UseAdvWatch(at);
    EXPECT_EQ(counter.IsWatchLeft(c.now), c.watchLeft);
    EXPECT_EQ(counter.GetWatchLeft(c.now), c.watchesLeft);
    EXPECT_EQ(counter.GetSecondsLeftToNextAdvRefill(c.now), c.secondsLeft);
    EXPECT_EQ(counter.IsRefillReady(c.now), c.refillReady);
}

// In the cinema case the second watch at T + 21500 moves the refill to T + 43100, so 21500 seconds
// remain at T + 21600. In the last case the three early watches lapse at T + 43260, so the one at
// T + 50000 counts as the first of a new period and leaves 2 of 3. A counter never watched has all
// its watches but no refill ready, as no period has ended. The name of each case becomes part of a
// test name, so it must be unique and valid there.
INSTANTIATE_TEST_SUITE_P(
    Periods, AdsWatchCounterCases,
    ::testing::Values(
        CounterCase{"neverWatched", {2, 21600}, {}, T, true, 2, std::nullopt, false},
        CounterCase{"doubleRewardJustWatched", {1, 14400}, {T}, T + 1, false, 0, 14399, false},
        CounterCase{"doubleRewardLastSecond", {1, 14400}, {T}, T + 14399, false, 0, 1, false},
        CounterCase{"doubleRewardPeriodOver", {1, 14400}, {T}, T + 14400, true, 1, std::nullopt, true},
        CounterCase{"cinemaSecondWatchRestartsThePeriod", {2, 21600}, {T, T + 21500}, T + 21600, false, 0, 21500, false},
        CounterCase{"cinemaWholePeriodWithoutWatching", {2, 21600}, {T, T + 21500}, T + 43100, true, 2, std::nullopt,
                    true},
        CounterCase{"noLivesTwoOfThree", {3, 43200}, {T, T + 60}, T + 120, true, 1, 43140, false},
        CounterCase{"noLivesAfterThePeriod", {3, 43200}, {T, T + 60}, T + 43260, true, 3, std::nullopt, true},
        CounterCase{"watchAfterALapseCountsOneAgain", {3, 43200}, {T, T + 60, T + 60, T + 50000}, T + 50001, true, 2,
                    43199, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsWatchCounter, AWatchAfterThePeriodStartsOverFromOne) {
    AdsWatchCounter counter(std::nullopt, {1, 14400});
    counter.UseAdvWatch(T);
    // A watch made exactly at the refill time already belongs to the new period, so the count is 1
    // again and not 2, and the refill moves to T + 14400 + 14400.
    counter.UseAdvWatch(T + 14400);
    EXPECT_EQ(counter.watchCount, 1);
    EXPECT_EQ(counter.refillTimeEnd, T + 28800);

    // UpdateAdvCount leaves the count alone until the refill time is reached: one second before T
    // + 28800 it is still 1.
    counter.UpdateAdvCount(T + 28799);
    EXPECT_EQ(counter.watchCount, 1);
    counter.UpdateAdvCount(T + 28800);
    EXPECT_EQ(counter.watchCount, 0);
}

TEST(AdsWatchCounter, SkippingSecondsBringsTheRefillCloserButNotBelowZero) {
    AdsWatchCounter counter(WatchCounterDto{1, 500}, {2, 21600});
    // 500 - 200 gives 300, and taking 1000 from that stops at 0 instead of going negative.
    counter.SkipSecondsLeftToNextRefill(200);
    EXPECT_EQ(counter.refillTimeEnd, 300);
    counter.SkipSecondsLeftToNextRefill(1000);
    EXPECT_EQ(counter.refillTimeEnd, 0);

    // With no watch counted there is no wait to shorten, so the stored time stays as it is even
    // though it is not zero.
    AdsWatchCounter idle(WatchCounterDto{0, 500}, {2, 21600});
    idle.SkipSecondsLeftToNextRefill(200);
    EXPECT_EQ(idle.refillTimeEnd, 500);
}

TEST(AdsWatchCounter, RefillDateIsShownWhileTheServerClockIsBeforeIt) {
    Platform::Clock::SetUtcNow([] { return (T + 100) * 1000; });
    Core::Utils::ServerTime::RunOnStart();
    AdsWatchCounter counter(std::nullopt, {1, 14400});
    counter.UseAdvWatch(T);
    EXPECT_EQ(counter.GetRefillDateTimeOffset(), (Core::Utils::DateTimeOffset{(T + 14400) * 1000, 0}));

    // Only server time is moved here; the device clock stays at T + 100. The date would still be
    // shown if the device clock decided, and at the refill moment itself it is already gone.
    Core::Utils::ServerTime::SetTime((T + 14400) * 1000);  // the server is ahead of the device
    EXPECT_FALSE(counter.GetRefillDateTimeOffset().has_value());
    Core::Utils::ServerTime::RunOnStart();
    Platform::Clock::Reset();
}

TEST(PlayerAdvWatch, CountersTakeTheGameLimitsAndOnlyNonEmptyOnesAreStored) {
    // Each limit pairs a number of watches with a period in seconds: cinema allows 2 in 21600
    // seconds, which is 6 hours.
    PlayerAdvWatch fresh;
    EXPECT_EQ(fresh.cinema.config, (AdsCounterConfig{2, 21600}));
    EXPECT_EQ(fresh.upgrades.config, (AdsCounterConfig{6, 86400}));
    EXPECT_EQ(fresh.doubleReward.config, (AdsCounterConfig{1, 14400}));
    EXPECT_EQ(fresh.noLives.config, (AdsCounterConfig{3, 43200}));
    EXPECT_FALSE(fresh.ToDto().has_value());

    // Either value is enough to keep a counter: cinema has a refill time but no watches, noLives
    // has watches but no time. The two counters with neither are left out of the text.
    const std::string text = R"({"cinema":{"adsRefillTimeEnd":1800021600,"advWatchCount":0},"noLives":{"adsRefillTimeEnd":0,"advWatchCount":2}})";
    PlayerAdvWatch read(JsonHelper::FromJson<AdvWatchDto>(text));
    EXPECT_EQ(read.noLives.watchCount, 2);
    EXPECT_EQ(read.cinema.refillTimeEnd, T + 21600);
    EXPECT_EQ(JsonHelper::ToJson(read.ToDto()), text);  // a 0 of a written counter is kept

    // A refill time missing from storage reads as 0, and it is then written out because the
    // counter as a whole is not empty.
    PlayerAdvWatch partial(JsonHelper::FromJson<AdvWatchDto>(R"({"upgrades":{"advWatchCount":4}})"));
    EXPECT_EQ(partial.upgrades.refillTimeEnd, 0);
    EXPECT_EQ(JsonHelper::ToJson(partial.ToDto()), R"({"upgrades":{"adsRefillTimeEnd":0,"advWatchCount":4}})");
}

TEST(PlayerAdvReel, BoosterInfosFollowTheSlots) {
    PlayerAdvReel reel;
    reel.SetBoosterInfos({AdvReelBoosterInfo(0, 2, PlayerItemId::timeBooster), AdvReelBoosterInfo(1, 50, PlayerItemId::coin1),
                          AdvReelBoosterInfo(2, 1, PlayerItemId::gem)});
    // The lists are indexed by slot and hold the numeric item ids. coin1 has the id 0, so a 0 in
    // this list is a real item and not an empty slot.
    EXPECT_EQ(reel.itemId, (std::vector<int32_t>{11, 0, 7}));
    EXPECT_EQ(reel.itemCount, (std::vector<int32_t>{2, 50, 1}));
    EXPECT_EQ(reel.GetBoosterInfos(),
              (std::vector<AdvReelBoosterInfo>{AdvReelBoosterInfo(0, 2, PlayerItemId::timeBooster),
                                               AdvReelBoosterInfo(1, 50, PlayerItemId::coin1),
                                               AdvReelBoosterInfo(2, 1, PlayerItemId::gem)}));

    // A stored reel with fewer counts than items does not read past its counts.
    PlayerAdvReel uneven(AdvReelDto{std::nullopt, std::nullopt, 0, false, std::vector<int32_t>{7, 11},
                                    std::vector<int32_t>{3}, 0, 0});
    // The list of items decides how many slots there are. The second item has no count of its own,
    // so it is reported with 0.
    EXPECT_EQ(uneven.GetBoosterInfos().back(), AdvReelBoosterInfo(1, 0, PlayerItemId::timeBooster));
}

TEST(PlayerAdvReel, StoredFormRoundTripsWithMillisecondDatesAndIsAbsentWhileEmpty) {
    EXPECT_FALSE(PlayerAdvReel().ToDto().has_value());
    // A record that exists but holds only defaults is treated like no record at all, so it is not
    // written back.
    EXPECT_FALSE(PlayerAdvReel(AdvReelDto{}).ToDto().has_value());

    const std::string text =
        R"({"currentSlotId":2,"giftsApplied":1,"giftsReceived":2,"isPopupOnceShown":true,"itemCount":[2,50],"itemId":[11,0],"lastActivation":1800000000123,"lastCooldown":1800000600000})";
    // The stored giftsReceived and giftsApplied fill rewardsReceived and rewardsApplied. The 123
    // at the end of lastActivation would be lost if dates were kept in whole seconds, so the round
    // trip proves the milliseconds survive.
    PlayerAdvReel reel(JsonHelper::FromJson<AdvReelDto>(text));
    EXPECT_EQ(reel.lastActivation, (Core::Utils::DateTimeOffset{1'800'000'000'123, 0}));
    EXPECT_EQ(reel.rewardsReceived, 2);
    EXPECT_EQ(reel.rewardsApplied, 1);
    EXPECT_EQ(JsonHelper::ToJson(reel.ToDto()), text);

    PlayerAdvReel shownOnce;
    // One flag is enough to make the reel worth storing. Its counters are then written even as 0,
    // while the unset dates and empty lists stay out.
    shownOnce.isPopupOnceShown = true;
    EXPECT_EQ(JsonHelper::ToJson(shownOnce.ToDto()),
              R"({"currentSlotId":0,"giftsApplied":0,"giftsReceived":0,"isPopupOnceShown":true})");
}
