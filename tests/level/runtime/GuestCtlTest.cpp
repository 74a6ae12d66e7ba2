/*
 * Plays levels tick by tick and checks how a guest controller changes state while it spawns,
 * queues, waits on a timer, fails or is moved by an admin or tutorial shortcut. A test starts a
 * level from guest plans, pumps frames until a state or tick is reached, then reads the guest's
 * state name, its scene object and the game's counters. The fixture listens for failed-ordering
 * events during play and stores their tick and context, so a failure can be compared with the
 * timer that caused it.
 */
#include <gtest/gtest.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "GuestFixture.h"
#include "level/runtime/guests/Guests.h"

using Model::Director::GuestTimer;
using Model::Director::GuestTimerState;
using Model::Game::Guest::GuestOrderFailContext;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

class GuestCtlTest : public GuestLevelTest {
protected:
    void SetUp() override {
        GuestLevelTest::SetUp();
        // The meta values are set before StartGuests, so the level is prepared with them. With
        // noBanishValue false a failed guest is counted and play goes on; a test that wants the
        // level lost turns it on before starting.
        meta->timeLimitValue = 600;
        meta->noBanishValue = false;
        // The tick is read while the event is being fired, so failedAt holds the tick of the
        // failure itself and not the one at which a test next looks.
        failures = GameEvents<Events::GuestFailedToOrderingEvent>::Add([this](const Events::GuestFailedToOrderingEvent& ev) {
            failedAt.push_back(game->ticks());
            failContexts.push_back(ev.failContext);
        });
    }
    void TearDown() override {
        // The handler captures this and reads game, so it has to be gone before the base class
        // takes the level down.
        GameEvents<Events::GuestFailedToOrderingEvent>::Remove(failures);
        GuestLevelTest::TearDown();
    }

    // The id returned by Add, kept because Remove needs it.
    GameEvents<Events::GuestFailedToOrderingEvent>::HandlerId failures = 0;
    // Filled together with failContexts: the same index in both describes one event.
    std::vector<int32_t> failedAt;
    std::vector<GuestOrderFailContext> failContexts;
};

}  // namespace

TEST_F(GuestCtlTest, ANewGuestSpawnsFirstAndRefusesAnyOtherFirstState) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 500)});
    // Tick 0's plan spawned at once and walks to the check-in queue.
    EXPECT_EQ(StateName(0), "MoveToCheckInState");
    ASSERT_TRUE(guest(0).obj);
    EXPECT_NE(guest(0).obj->gameObject().name().find(" id:1"), std::string::npos);
    // Built directly instead of by the level's spawning, so it is still in its initial state when
    // the calls below are made.
    auto fresh = std::make_shared<GuestCtl>(*game, GuestPlanOf(9, 0));
    EXPECT_EQ(fresh->state()->name(), "SpawningState");
    try {
        // Reaching the next statement means that the switch was accepted, which is reported as a
        // failure. The expected error names both states and the guest's id, here 9.
        fresh->MoveToCheckOut();
        ADD_FAILURE() << "switched";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot switch state from SpawningState to CheckingOutState, guestId:9");
    }
    EXPECT_THROW(fresh->CheckOut(true, 1, true), Core::Utils::GameError);
    try {
        fresh->GetGuestQueueOrFail();
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot return queue for state: SpawningState");
    }
}

TEST_F(GuestCtlTest, AReceptionWaitFailsAtItsFailTickItself) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 900)});
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    // The timer below starts at tick 100, so the guest has to be at the desk before then.
    ASSERT_LT(game->ticks(), 100);
    // The three lengths follow one another from the start tick: green up to 100 + 150 = 250,
    // yellow up to 250 + 60 = 310, red up to 310 + 40 = 350. Each end tick still belongs to its
    // own colour, and from 351 there is no state.
    const GuestTimer& timer = guest(0).SetTimer(100, {150, 60, 40});
    struct Case {
        int32_t tick;
        std::optional<GuestTimerState> state;
    } cases[] = {{250, GuestTimerState::green}, {251, GuestTimerState::yellow}, {310, GuestTimerState::yellow},
                 {311, GuestTimerState::red},   {350, GuestTimerState::red},    {351, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(timer.GetState(c.tick), c.state) << c.tick;

    // One tick before the end the guest is still waiting in its red pose. At 350 it fails,
    // although GetState(350) still answers red: the failure does not wait for the first tick
    // without a state.
    ASSERT_TRUE(RunToTick(349));
    EXPECT_EQ(StateName(0), "ReceptionCheckInState");
    EXPECT_EQ(guest(0).obj->lastTrigger, "WaitRed");
    EXPECT_TRUE(failedAt.empty());
    ASSERT_TRUE(RunToTick(350));
    EXPECT_EQ(failedAt, std::vector<int32_t>{350});
    EXPECT_EQ(failContexts, std::vector<GuestOrderFailContext>{GuestOrderFailContext::checkIn});
    // The failure is counted even though noBanishValue is false here; that flag decides whether it
    // also ends the level.
    EXPECT_EQ(game->values.noBanishFails, 1);
    EXPECT_FALSE(guest(0).giveSmile());
    // The grey wait plays, then the guest walks out and no longer ticks.
    EXPECT_EQ(StateName(0), "PreLeaveHotelState");
    ASSERT_TRUE(RunUntilIn<WanderingState>(0));
    // The guest has given up its place in the check-in queue by the time it wanders off.
    EXPECT_TRUE(game->guests.GetGuestQueue(Model::Director::QueueOrderType::checkIn).physicalQueue.empty());
}

TEST_F(GuestCtlTest, TheGuestWhoseFailureLosesTheLevelIsMarkedAsItsReason) {
    meta->noBanishValue = true;
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 900)});
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    // Starting now with 5 + 5 + 5 ticks, the wait runs out 15 ticks later.
    guest(0).SetTimer(game->ticks(), {5, 5, 5});
    ASSERT_TRUE(RunUntil([&] { return game->state() != Model::Game::GameState::playing; }));
    EXPECT_EQ(game->state(), Model::Game::GameState::losing);
    EXPECT_EQ(failContexts, std::vector<GuestOrderFailContext>{GuestOrderFailContext::checkIn});
    EXPECT_TRUE(guest(0).obj->loseReasonHighlight);
}

TEST_F(GuestCtlTest, AFixedTimerStateNeverRunsOutAndShowsItsPose) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 900)});
    // Set before the guest reaches the desk, so its whole wait there is under the fixed state.
    game->guests.infiniteState = GuestTimerState::yellow;
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    ASSERT_TRUE(RunToTick(game->ticks() + 600));
    EXPECT_EQ(StateName(0), "ReceptionCheckInState");
    EXPECT_TRUE(failedAt.empty());
    EXPECT_EQ(guest(0).obj->lastTrigger, "WaitYellow");
}

TEST_F(GuestCtlTest, GuestsWalkingToTheQueueAimAtItsMovingTail) {
    // The second guest spawns at tick 2, so by tick 3 both are walking and neither has taken a
    // place.
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 2), GuestPlanOf(3, 900)});
    ASSERT_TRUE(RunToTick(3));
    auto& queue = game->guests.GetGuestQueue(Model::Director::QueueOrderType::checkIn);
    ASSERT_EQ(StateName(1), "MoveToCheckInState");
    // The planned arrival and the tail are copied now, because both change once the first guest
    // joins the queue.
    const int32_t arrivalBefore = *guest(1).main.nextActionTime;
    const Platform::Vector3 tailBefore = queue.tailPos().position;
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    // The first guest took the head: the second now heads for the next place.
    const Platform::Vector3 tailAfter = queue.tailPos().position;
    EXPECT_NE(tailAfter, tailBefore);
    ASSERT_TRUE(guest(1).obj->path);
    // The path has to end at the new tail and the arrival tick has to change with it; a new path
    // with the old arrival tick would have the guest arrive out of step with its walk.
    EXPECT_EQ(guest(1).obj->path->path.back(), tailAfter);
    EXPECT_NE(*guest(1).main.nextActionTime, arrivalBefore);
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(1));
    EXPECT_EQ(queue.physicalQueue.size(), 2u);
    // Both guests stand in the physical queue, but the action queue is headed by the one that
    // arrived first, and that decides whose bubble reacts to taps.
    EXPECT_EQ(queue.actionQueue.front(), &guest(0));
    // Only the first guest's bubble can be tapped.
    EXPECT_TRUE(guest(0).obj->clickableOrderShown());
    EXPECT_FALSE(guest(1).obj->clickableOrderShown());
}

// The admin panel's check-out with a smile changes nothing while a timer shows;
// otherwise the guest heads for the check-out cleared of its fails.
TEST_F(GuestCtlTest, TheAdminCheckOutWithASmileWaitsForAGuestWithoutATimer) {
    meta->smilesValue = true;
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 900)});
    GuestCtl& g = guest(0);
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    // The reception timer is showing, so the call leaves the state as it is.
    g.AdmCheckoutWithSmile();
    EXPECT_EQ(StateName(0), "ReceptionCheckInState");

    // The guest is given a failed order and no smile, so the checks below prove that the check-out
    // resets both. The occupied state is set by hand to reach a moment without a timer.
    g.main.hasFailedOrders = true;
    g.main.giveSmile = false;
    g.SetState(std::make_shared<OccupiedState>(g, 1000));
    g.AdmCheckoutWithSmile();
    EXPECT_EQ(StateName(0), "CheckingOutState");
    EXPECT_TRUE(g.giveSmile());
    EXPECT_FALSE(g.main.hasFailedOrders);
    EXPECT_EQ(g.placeId(), 0);
    EXPECT_EQ(g.obj->lastTrigger, "WalkHappy");
}

// A tutorial puts a guest still on its way to the reception straight into a room.
TEST_F(GuestCtlTest, TheTutorialOccupiesARoomWithAGuestOnItsWay) {
    // The first guest has an order planned for tick 40 and the second has none, which decides
    // between OccupiedState and SleepingState when they are put into a room.
    StartGuests({GuestPlanOf(1, 0, {{40, Model::Director::ItemId::esCoffee}}), GuestPlanOf(2, 0), GuestPlanOf(3, 900)});
    const int32_t room = game->rooms.begin()->first;
    const int32_t other = std::next(game->rooms.begin())->first;
    ASSERT_EQ(StateName(0), "MoveToCheckInState");
    guest(0).TutorialOccupyRoom(room);
    EXPECT_EQ(StateName(0), "OccupiedState");
    EXPECT_EQ(guest(0).placeId(), room);
    EXPECT_FALSE(guest(0).obj->visible);
    EXPECT_EQ(guest(0).obj->position(), game->cs->GetPlaceGuestPos(room));
    // The guest was walking when it was moved, so its agent has to be stopped, or it would go on
    // from the room along the old path.
    EXPECT_FALSE(guest(0).obj->agent->moving());
    // Without orders it sleeps there.
    guest(1).TutorialOccupyRoom(other);
    EXPECT_EQ(StateName(1), "SleepingState");
    ASSERT_TRUE(RunUntilIn<OrderingState>(0));
}

// The guest a lesson puts into a room is one of the level's guests (its door closed
// lowered the guests expected): it counts as checked in toward the goal, once, however
// often it is put there.
TEST_F(GuestCtlTest, TheGuestALessonPutsIntoARoomCountsAsCheckedInOnce) {
    StartGuests({GuestPlanOf(1, 0, {{40, Model::Director::ItemId::esCoffee}}), GuestPlanOf(2, 900)});
    EXPECT_EQ(game->values.guestsChecked, 0);
    // The room is checked right after firing, without a frame in between, so the event has to be
    // handled during the call.
    Model::GameEvents::Events::TutorialActionEvent::Fire(Core::AppModule::Tutorial::TutorialActionId::occupyFirstRoom);
    EXPECT_EQ(guest(0).placeId(), game->cs->roomIds().front());
    EXPECT_EQ(game->values.guestsChecked, 1);
    Model::GameEvents::Events::TutorialActionEvent::Fire(Core::AppModule::Tutorial::TutorialActionId::occupyFirstRoom);
    EXPECT_EQ(game->values.guestsChecked, 1) << "the same guest, already in its room";
}
