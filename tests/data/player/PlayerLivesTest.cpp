/*
 * Checks how lives are derived from three stored values: the end of the refill, the extra lives
 * and the end of unlimited lives. No count of current lives is stored. PlayerLives.Context joins
 * this state with a given time and the golden ticket, answers the questions and writes changes
 * back into the same PlayerLives. Changes in the number of lives are also announced as
 * LivesCountChangedEvent, which the tests collect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/lives/PlayerLives.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/GameEvents.h"
#include "platform/time/Clock.h"

namespace {

using Model::GameEvents::GameEvents;
using Model::GameEvents::Events::LivesCountChangedEvent;
using Model::Players::SubStates::PlayerLives;

constexpr int64_t T = 1'700'000'000;
constexpr int32_t intMax = 2147483647;

// The refill and unlimited ends are Unix seconds, and 0 means that none is running.
PlayerLives Lives(int64_t refillEnd, int32_t extra, int64_t unlimitedEnd) {
    PlayerLives lives;
    lives.livesRefillTimeEnd = refillEnd;
    lives.extraLives = extra;
    lives.unlimitedLivesTimeEnd = unlimitedEnd;
    return lives;
}

struct CountCase {
    const char* name;
    int64_t refillEnd;
    int32_t extra;
    int64_t unlimitedEnd;
    bool goldenTicket;
    int64_t now;
    int32_t lives;
    // Empty when nothing is being waited for: lives are full, extra or unlimited.
    std::optional<int64_t> secondsToNextLife;
};

// One life takes 1800 seconds and the maximum is 5, or 8 with the golden ticket. A started life
// counts as missing: with the refill ending at T + 5400, at T + 1 there are 5399 seconds left, so
// 3 lives are missing, 2 remain, and the next comes in 5399 - 2 * 1800 = 1799 seconds. An exact
// multiple of 1800 gives 0 seconds.
TEST(PlayerLivesTest, LivesAreCountedFromTheStateAndTheTime) {
    const CountCase cases[] = {
        {"new player", 0, 0, 0, false, T, 5, std::nullopt},
        {"one used just now", T + 1800, 0, 0, false, T, 4, 0},
        {"one used, a second later", T + 1800, 0, 0, false, T + 1, 4, 1799},
        {"one used, refilled", T + 1800, 0, 0, false, T + 1800, 5, std::nullopt},
        {"three used, a second later", T + 5400, 0, 0, false, T + 1, 2, 1799},
        {"three used, one life later", T + 5400, 0, 0, false, T + 1800, 3, 0},
        {"refill far away never goes below zero", T + 100 * 1800, 0, 0, false, T, 0, 0},
        {"extra lives above the maximum", 0, 2, 0, false, T, 7, std::nullopt},
        {"extra lives hide a pending refill", T + 1800, 1, 0, false, T, 6, std::nullopt},
        {"unlimited", T + 1800, 0, T + 10, false, T, intMax, std::nullopt},
        {"unlimited lapsed at this second", T + 1800, 0, T, false, T, 4, 0},
        {"golden ticket raises the maximum", T + 5400, 0, 0, true, T + 1, 5, 1799},
        {"golden ticket, all back", 0, 0, 0, true, T, 8, std::nullopt},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerLives lives = Lives(c.refillEnd, c.extra, c.unlimitedEnd);
        const auto context = lives.Context(c.goldenTicket, c.now);
        EXPECT_EQ(context.GetCurrentLives(), c.lives);
        EXPECT_EQ(context.GetSecondsLeftToNextLife(), c.secondsToNextLife);
        EXPECT_EQ(context.IsZeroLives(), c.lives < 1);
        // The context knows the maximum for its ticket, and the unlimited count is intMax, so one
        // comparison covers both halves of the question.
        EXPECT_EQ(context.IsMaxLivesOrUnlimited(), c.lives >= context.maxLives);
        EXPECT_EQ(context.GetRegenDataTimeOffset().has_value(), c.secondsToNextLife.has_value());
    }
}

// The operation a case applies; the count of the case matters only for the two that add lives.
enum class Change { remove, addCapped, addUncapped, skip600, refillIn15 };

struct ChangeCase {
    const char* name;
    PlayerLives before;
    bool goldenTicket;
    Change change;
    int32_t count;
    PlayerLives after;
    // The change announced to listeners; empty when no event may be sent.
    std::optional<int32_t> event;
};

bool SameState(const PlayerLives& a, const PlayerLives& b) {
    return a.livesRefillTimeEnd == b.livesRefillTimeEnd && a.extraLives == b.extraLives &&
           a.unlimitedLivesTimeEnd == b.unlimitedLivesTimeEnd;
}

// Removing a life moves the refill end 1800 seconds later, counted from now if no refill is
// running. Adding moves it back, and lives beyond the maximum become extra lives unless capped.
// With 8 missing, 10 uncapped lives fill the 8 and leave 2 extra; capped, the 2 are dropped, yet
// the event reports 10 both times. During unlimited lives neither changes anything or sends an
// event.
TEST(PlayerLivesTest, ChangesMoveTheRefillTimeAndTheExtraLives) {
    const ChangeCase cases[] = {
        {"remove from full lives", Lives(0, 0, 0), false, Change::remove, 0, Lives(T + 1800, 0, 0), -1},
        {"remove while refilling", Lives(T + 1000, 0, 0), false, Change::remove, 0, Lives(T + 2800, 0, 0), -1},
        {"remove uses an extra life first", Lives(T + 1000, 1, 0), false, Change::remove, 0, Lives(T + 1000, 0, 0),
         -1},
        {"remove clears a lapsed unlimited time", Lives(0, 0, T - 5), false, Change::remove, 0,
         Lives(T + 1800, 0, 0), -1},
        {"remove while unlimited", Lives(T + 1000, 0, T + 60), false, Change::remove, 0, Lives(T + 1000, 0, T + 60),
         std::nullopt},
        {"buy a life with one missing fills up without an extra", Lives(T + 1000, 0, 0), false, Change::addUncapped, 1,
         Lives(T, 0, 0), 1},
        {"buy a life at full lives gives an extra life", Lives(0, 0, 0), false, Change::addUncapped, 1,
         Lives(T, 1, 0), 1},
        {"ten capped lives with eight missing", Lives(T + 8 * 1800, 0, 0), true, Change::addCapped, 10,
         Lives(T, 0, 0), 10},
        {"ten uncapped lives with eight missing", Lives(T + 8 * 1800, 0, 0), true, Change::addUncapped, 10,
         Lives(T, 2, 0), 10},
        {"a part of a life is lost", Lives(T + 900, 0, 0), false, Change::addUncapped, 2, Lives(T, 1, 0), 2},
        {"win adds one capped life", Lives(T + 5000, 0, 0), false, Change::addCapped, 1, Lives(T + 3200, 0, 0), 1},
        {"never more than the maximum missing", Lives(T + 20 * 1800, 0, 0), false, Change::addCapped, 1,
         Lives(T + 5 * 1800, 0, 0), 1},
        {"add while unlimited", Lives(0, 0, T + 60), false, Change::addUncapped, 3, Lives(0, 0, T + 60),
         std::nullopt},
        {"skip brings the next life closer", Lives(T + 1000, 0, 0), false, Change::skip600, 0, Lives(T + 400, 0, 0),
         std::nullopt},
        {"skip at full lives does nothing", Lives(0, 0, 0), false, Change::skip600, 0, Lives(0, 0, 0), std::nullopt},
        {"next life in 15 s while refilling", Lives(T + 3000, 0, 0), false, Change::refillIn15, 0,
         Lives(T + 1815, 0, 0), std::nullopt},
        {"next life in 15 s at full lives", Lives(0, 0, 0), false, Change::refillIn15, 0, Lives(T + 15, 0, 0),
         std::nullopt},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> events;
        // The listener writes into a local vector by reference, so it must be removed before the
        // vector goes out of scope at the end of this pass.
        const auto id = GameEvents<LivesCountChangedEvent>::Add(
            [&](const LivesCountChangedEvent& ev) { events.push_back(ev.delta); });
        // A copy, so that the context changes this state and the case keeps its starting values.
        PlayerLives lives = c.before;
        auto context = lives.Context(c.goldenTicket, T);
        switch (c.change) {
            case Change::remove: context.RemoveOneLife(); break;
            case Change::addCapped: context.AddLives(c.count, true); break;
            case Change::addUncapped: context.AddLives(c.count, false); break;
            // The result tells whether a refill was running that could be shortened.
            case Change::skip600: EXPECT_EQ(context.SkipSecondsLeftToNextLife(600), c.before.livesRefillTimeEnd > T); break;
            // Keeps the whole lives still missing after the next one: from T + 3000 two are
            // missing, so the end becomes 15 + 1800 seconds from now.
            case Change::refillIn15: context.SetTimeToRefill(15); break;
        }
        GameEvents<LivesCountChangedEvent>::Remove(id);
        EXPECT_TRUE(SameState(lives, c.after))
            << lives.livesRefillTimeEnd - T << " " << lives.extraLives << " " << lives.unlimitedLivesTimeEnd;
        // Comparing lists also catches an event that is sent twice.
        EXPECT_EQ(events, c.event ? std::vector<int32_t>{*c.event} : std::vector<int32_t>{});
    }
}

// Five missing lives of 1800 seconds use up the normal maximum of 5, and without extra lives
// nothing is left to take.
TEST(PlayerLivesTest, RemovingTheLastLifeFailsAndChangesNothing) {
    PlayerLives lives = Lives(T + 5 * 1800, 0, 0);
    auto context = lives.Context(false, T);
    ASSERT_TRUE(context.IsZeroLives());
    try {
        context.RemoveOneLife();
        FAIL() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot remove life when player has zero lives");
    }
    EXPECT_EQ(lives.livesRefillTimeEnd, T + 5 * 1800);
}

// The state holds the missing lives, not the present ones: 4 missing leave 4 of 8 with the ticket
// and 1 of 5 without it.
TEST(PlayerLivesTest, LosingTheGoldenTicketLeavesFewerLivesFromTheSameState) {
    PlayerLives lives = Lives(T + 4 * 1800, 0, 0);
    EXPECT_EQ(lives.Context(true, T).GetCurrentLives(), 4);
    EXPECT_EQ(lives.Context(false, T).GetCurrentLives(), 1);
}

// Lets a test move time by assigning now, because the clock function reads the member on each
// call. It holds a pointer to the fixture, so TearDown must reset the clock before the fixture is
// destroyed.
class UnlimitedLivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
    }
    void TearDown() override { Platform::Clock::Reset(); }
    int64_t now = T;
};

TEST_F(UnlimitedLivesTest, GrantsAddUpWhileOneRunsAndStartAfreshOnceItLapsed) {
    PlayerLives lives;
    lives.Context(false, now).AddUnlimitedLives(1800);
    EXPECT_EQ(lives.unlimitedLivesTimeEnd, T + 1800);
    now = T + 600;
    // A new context is made because the former one was given the earlier time. The grant is added
    // to the running end, T + 1800, and not to now, which gives T + 3600.
    lives.Context(false, now).AddUnlimitedLives(1800);
    EXPECT_EQ(lives.unlimitedLivesTimeEnd, T + 3600);
    EXPECT_EQ(lives.Context(false, now).GetSecondsOfRemainUnlimited(), 3000);

    now = T + 5000;
    auto lapsed = lives.Context(false, now);
    EXPECT_FALSE(lapsed.IsUnlimitedLives());
    // -1 marks that no unlimited time is running.
    EXPECT_EQ(lapsed.GetSecondsOfRemainUnlimited(), -1);
    // The old end lies in the past, so the 60 seconds count from now: T + 5000 + 60.
    lapsed.AddUnlimitedLives(60);
    EXPECT_EQ(lives.unlimitedLivesTimeEnd, T + 5060);
}

// Zero is the default, so a state of zeros needs no record at all, and a single value is stored
// without the other two. Loading must turn the absent ones back into zeros.
TEST(PlayerLivesStoredTest, OnlyNonZeroValuesAreStored) {
    EXPECT_EQ(PlayerLives().ToDto(), std::nullopt);
    const auto stored = Lives(T, 0, 0).ToDto();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->livesRefillTimeEnd, T);
    EXPECT_EQ(stored->extraLives, std::nullopt);
    EXPECT_EQ(stored->unlimitedLivesTimeEnd, std::nullopt);
    const PlayerLives back(stored);
    EXPECT_TRUE(SameState(back, Lives(T, 0, 0)));
}

}  // namespace
