/*
 * Runs levels with scripted guests and checks how the scenario player spawns, ticks and removes
 * them and when it lets a level end. Start prepares the level and performs tick 0 at once; after
 * that the frame pump, or a frame of chosen length, moves the clock. The guests that were made are
 * kept in creation order, and a test steers them through their flags and tick callback before
 * reading the player's lists and counts. Event handlers outlive a level, so the fixture keeps
 * their ids and removes them at teardown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/LevelFixture.h"
#include "foundation/core/log/Errors.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/Level.h"
#include "platform/time/FrameLoop.h"

using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::GameState;
using namespace Model::GameEvents;

namespace {

class ScenarioPlayerTest : public LevelTest {
protected:
    void TearDown() override {
        // The handlers capture this fixture, so one left registered would be called by a later
        // test's events after the fixture is gone.
        for (auto id : subscriptions.first) GameEvents<Events::GameTickEvent>::Remove(id);
        for (auto id : subscriptions.second) GameEvents<Events::GuestSpawnedEvent>::Remove(id);
        LevelTest::TearDown();
    }

    // Ticks counted by GameTickEvent, and the tick of each spawn.
    void Listen() {
        // Spawns are stamped with the number of tick events seen so far, not with the game's
        // clock; a spawn before the first advance is therefore stamped 0.
        subscriptions.first.push_back(GameEvents<Events::GameTickEvent>::Add([this](const auto&) { ++tickEvents; }));
        subscriptions.second.push_back(
            GameEvents<Events::GuestSpawnedEvent>::Add([this](const auto&) { spawnedAt.push_back(tickEvents); }));
    }

    int tickEvents = 0;
    std::vector<int> spawnedAt;
    // The first list holds the tick handlers and the second the spawn handlers. They are kept
    // apart because each id must go back to the Remove of its own event type.
    std::pair<std::vector<GameEvents<Events::GameTickEvent>::HandlerId>,
              std::vector<GameEvents<Events::GuestSpawnedEvent>::HandlerId>>
        subscriptions;
};

}  // namespace

TEST_F(ScenarioPlayerTest, TickZerosWorkComesBeforeTheFirstClockAdvance) {
    // Listening has to begin before Start, which already spawns the guests of tick 0.
    Listen();
    Start(Plans({Plan(1, 0), Plan(2, 0), Plan(3, 2)}));
    EXPECT_EQ(spawnedAt, (std::vector<int>{0, 0}));  // both plans of tick 0, in order
    EXPECT_EQ(made[0]->plan()->id, 1);
    EXPECT_EQ(made[1]->plan()->id, 2);
    // A guest is also ticked in the tick that spawns it.
    EXPECT_EQ(made[0]->ticked, 1);
    pump.Frames(2);
    // The third guest is stamped 2, not 1, so the event of a tick is fired before that tick's
    // guests spawn.
    EXPECT_EQ(spawnedAt, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(game->ticks(), 2);
}

TEST_F(ScenarioPlayerTest, AFrameRunsEveryTickItsTimeCoversAndAPausedFrameNone) {
    Start(Plans({Plan(1, 0)}));  // 0.1 s to go before the next tick
    const int ticked = made[0]->ticked;
    Platform::FrameLoop::RunFrame(0.35f);  // covers 0.1 + 0.1 + 0.1, leaves 0.05
    EXPECT_EQ(game->ticks(), 3);
    EXPECT_EQ(made[0]->ticked, ticked + 3);
    game->time.SetPause(true);
    Platform::FrameLoop::RunFrame(1.0f);
    EXPECT_EQ(game->ticks(), 3);
    game->time.SetPause(false);
    // The 0.05 s left over plus 0.049 s makes 0.099 s, just short of a tick; the next 0.002 s
    // completes it. Had the paused second been saved up, ten more ticks would be due here.
    Platform::FrameLoop::RunFrame(0.049f);
    EXPECT_EQ(game->ticks(), 3);
    Platform::FrameLoop::RunFrame(0.002f);
    EXPECT_EQ(game->ticks(), 4);
}

TEST_F(ScenarioPlayerTest, AGuestThatMayNotSpawnWaitsWhileALaterOneSpawns) {
    game = nullptr;
    bool first = true;
    // The first guest made may not spawn until the test lets it.
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0), Plan(2, 1)})));
    // The factory is swapped between Prepare and StartLevel, because StartLevel already makes the
    // guest of tick 0.
    game->guestFactory = [this, &first](Model::Game::Game&, GuestPlanPtr plan) {
        auto guest = std::make_shared<ScriptedGuest>(std::move(plan));
        guest->canSpawn = !first;
        first = false;
        made.push_back(guest);
        return guest;
    };
    game->level.StartLevel();
    pump.Frames(1);
    ASSERT_EQ(made.size(), 2u);
    // The later guest is now at index 0 of Guests(), while the held one stays in the separate
    // spawning list and does not block it.
    EXPECT_EQ(player().Guests().size(), 1u);
    EXPECT_EQ(player().Guests()[0]->plan()->id, 2);
    EXPECT_EQ(player().SpawningGuests().size(), 1u);
    // The held guest is asked again on the next tick, so lifting the flag is enough to let it in.
    made[0]->canSpawn = true;
    pump.Frames(1);
    EXPECT_EQ(player().Guests().size(), 2u);
    EXPECT_EQ(player().guestsSpawned(), 2);
}

TEST_F(ScenarioPlayerTest, AGuestWhoseTickAnswersFalseLeavesAtOnce) {
    Start(Plans({Plan(1, 0), Plan(2, 0), Plan(3, 0)}));
    made[1]->keepTicking = false;
    made[0]->onTick = [this] { made[0]->onTick = {}; };
    pump.Frames(1);
    // Guest 3 moves from index 2 to index 1 during the walk. An index that advanced after the
    // removal would pass it by and leave its count at 1.
    ASSERT_EQ(player().Guests().size(), 2u);
    EXPECT_EQ(player().Guests()[1]->plan()->id, 3);
    EXPECT_EQ(made[2]->ticked, 2);  // the walk went on with the guest that moved up
}

TEST_F(ScenarioPlayerTest, AGuestThatEndsTheLevelInItsTickStopsTheWalk) {
    Start(Plans({Plan(1, 0), Plan(2, 0)}));
    // The level ends from inside the walk over the guests, and the list is emptied under it, so
    // the walk must not go on to the second guest.
    made[0]->onTick = [this] { player().GameOver(); };
    pump.Frames(1);
    EXPECT_TRUE(player().Guests().empty());
    EXPECT_EQ(made[1]->ticked, 1);  // only its tick 0
}

TEST_F(ScenarioPlayerTest, PlansAppendedLaterKeepTheLevelOpenUntilTheySpawn) {
    // The level's own count is used up by the first plan, so whatever is still to spawn later
    // comes from AddGuests alone.
    meta->guestsValue = 1;
    Start(Plans({Plan(1, 0)}));
    EXPECT_EQ(player().guestsToSpawn(), 0);
    made[0]->leaving = true;
    EXPECT_TRUE(player().IsLastGuestCheckedOutAndNoMoreOrders());
    // Second-chance style plans: the level's count is spent, yet they are still to come.
    player().AddGuests({Plan(2, 5), Plan(3, 7)});
    EXPECT_EQ(player().lastGuestId(), 3);
    EXPECT_EQ(player().guestsToSpawn(), 2);
    EXPECT_FALSE(player().IsLastGuestCheckedOutAndNoMoreOrders());
    EXPECT_FALSE(player().IsLastRoomGuestCheckedOut());
    // Five ticks reach plan 2, due at tick 5; plan 3 is due at tick 7 and keeps the level open for
    // the two ticks after that.
    pump.Frames(5);
    EXPECT_EQ(player().guestsToSpawn(), 1);
    EXPECT_FALSE(player().IsLastGuestCheckedOutAndNoMoreOrders());
    pump.Frames(2);
    EXPECT_EQ(player().guestsToSpawn(), 0);  // never below 0 with 3 spawned of 1
    // With no plan waiting, the id falls back from 3 to 0.
    EXPECT_EQ(player().lastGuestId(), 0);
    made[1]->leaving = made[2]->leaving = true;
    EXPECT_TRUE(player().IsLastGuestCheckedOutAndNoMoreOrders());
}

TEST_F(ScenarioPlayerTest, ALeavingGuestWhilePlansWaitDoesNotEndTheLevel) {
    meta->guestsValue = 1;
    Start(Plans({Plan(1, 0)}));
    player().AddGuests({Plan(2, 50)});
    made[0]->leaving = true;
    // The event is fired by hand with the one spawned guest already leaving and the level's count
    // spent; the plan due at tick 50 keeps the state at playing.
    GameEvents<Events::GuestLeaveEvent>::Fire(Events::GuestLeaveEvent());
    EXPECT_EQ(game->state(), GameState::playing);
}

TEST_F(ScenarioPlayerTest, TheLoopRunsPastTheFirstTickAndStopsWhenTheLevelIsOverWithoutGuests) {
    Start(Plans({}));
    // The level is over before its first clock advance, yet the loop still makes that one step.
    // Its stop condition takes effect from tick 1 on.
    game->SetState(GameState::gameOver);
    pump.Frames(1);
    EXPECT_EQ(game->ticks(), 1);  // the first tick passes
    pump.Frames(3);
    EXPECT_EQ(game->ticks(), 1);
}

TEST_F(ScenarioPlayerTest, SecondsBecomeWholeTicksRoundedUp) {
    Start(Plans({}));
    // As a float, 0.3 lies slightly above the decimal value, so rounding up in double precision
    // would give 4 here. At 0.1 s a tick, 0.31 s is 3.1 ticks and does become 4.
    EXPECT_EQ(player().SecondsToTicks(0.3f), 3);
    EXPECT_EQ(player().SecondsToTicks(0.31f), 4);
    EXPECT_EQ(player().SecondsToTicks(0.0f), 0);
}

TEST_F(ScenarioPlayerTest, RunNeedsAModelAndAPlan) {
    Start(Plans({}));
    // Each call passes one valid argument and one null, so both checks are proved separately.
    EXPECT_THROW(player().Run(nullptr, game->scenario.scenario, false), Core::Utils::NullReferenceError);
    EXPECT_THROW(player().Run(game->cs, nullptr, false), Core::Utils::NullReferenceError);
}

TEST_F(ScenarioPlayerTest, UnattendedGuestsWaitOutTheirPatienceAndFail) {
    meta->guestsValue = 2;
    meta->noBanishValue = false;
    ASSERT_TRUE(Prepare(Plans({Plan(1, 0), Plan(2, 10)}), std::nullopt, false, false));
    game->level.StartLevel();
    // The bound of 5000 turns a level that does not end into a failed expectation below instead of
    // an endless run.
    pump.RunUntil([this] { return main.ended; }, 5000);
    EXPECT_TRUE(main.ended);
    EXPECT_EQ(game->values.noBanishFails, 2);
    ASSERT_TRUE(main.outcome);
    EXPECT_FALSE(main.outcome->won);
    // Time is left on the clock, so the loss comes from the two failed guests and not from the
    // time limit.
    EXPECT_GT(main.outcome->timeLeft, 0.0f);
    EXPECT_EQ(main.flow, (std::vector<std::string>{"LevelLoseButMayRecover", "LevelLose"}));
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the command's arguments open.
    EXPECT_EQ(main.journal.back().rfind("| Command: GameLoseCommand(", 0), 0u);
}
