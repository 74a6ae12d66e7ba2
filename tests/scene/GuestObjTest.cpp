/*
 * Drives one guest through its public calls and checks the resulting animator state, triggers,
 * hand item and tasks. A trigger set by a call takes effect in the next pumped frame, so tests
 * look at the trigger right after the call and at the state only after a frame. The pause reaches
 * the guest in two ways, through the callback given to Init and through the pause event, and the
 * fixture keeps the two in step. Tests that spawn more than once reset the frame loop between
 * guests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/GuestAnimator.h"
#include "scene/characters/GuestObj.h"

using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Platform::Vector3;
using World::Core::Direction2D;
using World::Hotel::Characters::CharacterTemplates;
using World::Hotel::Characters::GuestObj;
using World::Hotel::Characters::GuestPath;
using World::Hotel::Characters::GuestPose;
using World::Hotel::Characters::GuestMoveMood;

namespace {

// 20 frames make a second, which is how the frame counts in the tests turn into durations.
constexpr float frame = 0.05f;

// One guest of a look on a 10 x 6 floor at (1, 1), walking 2 units a second, frames of 0.05 s.
class GuestObjTest : public testing::Test {
protected:
    void Spawn(const char* look = "Characters/GuestAdventurer") {
        mesh = std::make_unique<Platform::NavMesh>(Platform::WalkableArea{{{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}});
        guest = CharacterTemplates::Instantiate(look, nullptr).GetComponent<GuestObj>();
        ASSERT_NE(guest, nullptr);
        guest->transform().SetPosition({1, 1, 0});
        guest->agent->SetNavMesh(mesh.get());
        // The callback reads the fixture's flag each time it is asked, so a guest can learn the
        // current pause even if it missed the event.
        guest->Init([this] { return paused; }, 2.0f);
    }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    Platform::Animator& animator() { return *guest->animator->animator(); }
    std::string state() { return animator().GetCurrentAnimatorStateInfo().name; }
    void Pause(bool value) {
        // The flag changes before the event is fired, so a listener that asks the callback while
        // handling the event already gets the new value.
        paused = value;
        Model::GameEvents::GameEvents<Model::GameEvents::Events::PauseGameEvent>::Fire(
            Model::GameEvents::Events::PauseGameEvent(value));
    }
    // Frames until the task is done; the count, or -1 after `limit` frames.
    int FramesUntilDone(const Platform::Task<void>& task, int limit = 400) {
        // Completion is checked before a frame is pumped, so a task that is already done gives 0.
        for (int n = 0; n < limit; ++n) {
            if (task.IsCompleted()) return n;
            pump.Frames(1);
        }
        return -1;
    }

    std::unique_ptr<Platform::NavMesh> mesh;
    GuestObj* guest = nullptr;
    Platform::HeadlessPump pump{frame};
    bool paused = false;
};

}  // namespace

TEST_F(GuestObjTest, ArrivalAppliesTheWaitTheFacingThePoseAndTheCallbackOnce) {
    Spawn();
    int called = 0;
    GuestPath path(Vector3{5, 2, 0}, GuestMoveMood::neutral);
    path.waitStateAfterMove = GuestTimerState::yellow;
    path.dirAfterMove = Direction2D::left;
    path.poseAfterMove = GuestPose::sitting;
    path.callbackAfterMove = [&] { ++called; };
    // The path is moved in, so its fields must be filled before this call; the local object is not
    // to be used afterwards.
    guest->SetPath(std::move(path), true);
    pump.Frames(2);
    EXPECT_EQ(state(), "Walk");
    ASSERT_TRUE(pump.RunUntil([&] { return !guest->agent->moving(); }, 200));
    // The extra frames let the animator enter the wait state, and would also show a callback that
    // runs a second time.
    pump.Frames(2);
    EXPECT_EQ(called, 1);
    // The path is dropped on arrival, so a finished walk cannot arrive again.
    EXPECT_FALSE(guest->path);
    EXPECT_EQ(guest->lastTrigger, "WaitYellow");
    EXPECT_EQ(guest->agent->dir(), Direction2D::left);
    EXPECT_EQ(guest->pose, GuestPose::sitting);
    EXPECT_EQ(state(), "SitWaitYellow");  // the wait in the pose the guest arrived in
}

TEST_F(GuestObjTest, AnOperationThatStopsTheWalkRunsTheArrivalFirstAndItsTriggerWins) {
    Spawn();
    int called = 0;
    GuestPath path(Vector3{5, 2, 0}, GuestMoveMood::happy);
    path.waitStateAfterMove = GuestTimerState::green;
    path.callbackAfterMove = [&] { ++called; };
    guest->SetPath(std::move(path), true);
    pump.Frames(3);
    // Stopping the walk runs its arrival inside this call, as no frame passes before the callback
    // count is checked. The arrival's WaitGreen is set first and then replaced by MakeAnOrder, so
    // the order of these two steps decides which animation plays.
    guest->SetMakeAnOrder(false);
    EXPECT_EQ(called, 1);
    // The history keeps replaced triggers too, which is why WaitGreen is listed here although it
    // is no longer set on the animator.
    EXPECT_EQ(guest->triggers, (std::vector<std::string>{"WalkHappy", "WaitGreen", "MakeAnOrder"}));
    EXPECT_FALSE(animator().IsTriggerSet("WaitGreen"));
    EXPECT_TRUE(animator().IsTriggerSet("MakeAnOrder"));
    pump.Frames(1);
    EXPECT_EQ(state(), "MakeAnOrder");
    EXPECT_FALSE(guest->agent->moving());
    // Two more seconds give a leftover arrival time to show up; the count must remain 1.
    pump.Frames(40);
    EXPECT_EQ(called, 1);
}

TEST_F(GuestObjTest, OnlyTheLastTriggerOfAFrameFires) {
    Spawn();
    // Both calls fall in the same frame, so the second has to clear the first one's trigger.
    // Otherwise WalkAngry would stay set and pull the guest out of Speaks later.
    guest->PlayMove(GuestMoveMood::angry);
    guest->SetSpeaks();
    EXPECT_FALSE(animator().IsTriggerSet("WalkAngry"));
    pump.Frames(1);
    EXPECT_EQ(state(), "Speaks");
    pump.Frames(5);
    EXPECT_EQ(state(), "Speaks");  // the cancelled walk does not fire later
}

TEST_F(GuestObjTest, AWalkWithoutARouteArrivesAtOnceAndAReplacedWalkNeverArrives) {
    Spawn();
    int first = 0, second = 0;
    GuestPath nowhere(std::vector<Vector3>{}, GuestMoveMood::neutral);
    nowhere.waitStateAfterMove = GuestTimerState::red;
    nowhere.callbackAfterMove = [&] { ++first; };
    // With no points to walk to, the arrival runs inside SetPath and no walk trigger is set, so
    // the guest does not flash a step before waiting.
    guest->SetPath(std::move(nowhere), true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(guest->triggers, std::vector<std::string>{"WaitRed"});  // no walk trigger

    GuestPath replaced(Vector3{8, 4, 0}, GuestMoveMood::neutral);
    // Shares the counter that already stands at 1, so any arrival of this walk would show as 2.
    replaced.callbackAfterMove = [&] { ++first; };
    guest->SetPath(std::move(replaced), true);
    // Four frames cover 0.4 of about 7.6 units, so the walk is surely still under way when it is
    // replaced.
    pump.Frames(4);
    GuestPath next(Vector3{2, 4, 0}, GuestMoveMood::neutral);
    next.callbackAfterMove = [&] { ++second; };
    guest->SetPath(std::move(next), true);
    ASSERT_TRUE(pump.RunUntil([&] { return !guest->agent->moving(); }, 200));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(GuestObjTest, TheItemStaysInTheHandForOnePointThreeUnpausedSeconds) {
    Spawn();
    Platform::Task<void> take = guest->PlayTake(ItemId::guestBagGeneric);
    pump.Frames(1);
    EXPECT_EQ(guest->handItem, ItemId::guestBagGeneric);
    EXPECT_TRUE(guest->handContainer->gameObject().activeSelf());
    EXPECT_EQ(state(), "Take");
    pump.Frames(10);  // 0.5 s
    Pause(true);
    pump.Frames(40);  // 2 s that do not count
    EXPECT_FALSE(take.IsCompleted());
    // The item has to outlast the pause, which is longer than the whole take.
    EXPECT_EQ(guest->handItem, ItemId::guestBagGeneric);
    EXPECT_EQ(animator().speed(), 0.0f);
    Pause(false);
    const int more = FramesUntilDone(take);
    // The 11 are the frames run before the pause, 0.55 s. About 15 more bring the sum to 1.3 s,
    // and the paused 40 are left out; one frame of tolerance covers the rounding to whole frames.
    EXPECT_NEAR((11 + more) * frame, GuestObj::takeDuration, frame + 1e-4f);
    EXPECT_FALSE(guest->handItem);
    EXPECT_FALSE(guest->handContainer->gameObject().activeSelf());
}

TEST_F(GuestObjTest, AwaitedAnimationsEndWhenTheirStateIsLeft) {
    struct Case {
        const char* name;
        // A member function pointer lets the three plays share one body, so each must take no
        // arguments and return a task.
        Platform::Task<void> (GuestObj::*play)();
        const char* state;
        float seconds;
    };
    for (const Case& c : {Case{"happy", &GuestObj::PlayHappy, "Happy", 1.0f},
                          Case{"grey", &GuestObj::PlayWaitGrey, "WaitGrey", 1.0f},
                          Case{"leave", &GuestObj::PlayLeavePlace, "LeavePlace", 1.6f}}) {
        SCOPED_TRACE(c.name);
        Spawn();
        Platform::Task<void> done = (guest->*c.play)();
        pump.Frames(1);
        EXPECT_EQ(state(), c.state);
        Pause(true);
        // Three seconds are longer than the longest of these animations, so a task that ignored
        // the pause would have finished by now.
        pump.Frames(60);
        EXPECT_FALSE(done.IsCompleted());
        Pause(false);
        const int more = FramesUntilDone(done);
        // A timeout of -1 has to stop here, before it enters the time sum below.
        ASSERT_GE(more, 0);
        // The one frame before the pause is added back: a play of 1 s needs about 19 more. Two
        // frames of tolerance allow for entering and leaving the state.
        EXPECT_NEAR((1 + more) * frame, c.seconds, 2 * frame + 1e-4f);
        EXPECT_NE(state(), c.state);
        // TearDown runs only after the last case, so each guest is cleared here before the next
        // Spawn.
        Platform::FrameLoop::Reset();
    }
}

TEST_F(GuestObjTest, AFrozenGuestShiversYetPlaysItsAwaitedEnds) {
    Spawn();
    guest->SetFrozen(true);
    guest->SetWait(GuestTimerState::red);
    pump.Frames(2);
    EXPECT_EQ(state(), "Frozen");
    // The awaited end has to play through the frost, as the task finishes when its state is left.
    // A guest held in Frozen would never complete it.
    Platform::Task<void> happy = guest->PlayHappy();
    EXPECT_GE(FramesUntilDone(happy), 0);
    pump.Frames(2);
    // The frozen flag is still set, so the guest goes back to shivering once the awaited animation
    // is over.
    EXPECT_EQ(state(), "Frozen");
    guest->SetFrozen(false);
    pump.Frames(1);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(GuestObjTest, LooksWithoutALuggageWaitOrACapsuleFallBack) {
    Spawn("Characters/GuestAfro");  // neither a luggage nor a capsule look
    Platform::LogCapture log;
    guest->SetWaitForLuggage(true);
    // This look has no WaitForLuggage trigger, so the guest falls back to its happy order instead.
    EXPECT_EQ(guest->lastTrigger, "MakeAnOrder_Happy");
    // Gives the capsule calls a walk to stop. They must halt the agent even though this look then
    // refuses both capsule states.
    guest->SetPath(GuestPath(Vector3{5, 2, 0}, GuestMoveMood::neutral), true);
    guest->SetSleepInCapsule(true, true);
    guest->SetWaitInCapsule(true);
    EXPECT_FALSE(guest->agent->moving());
    EXPECT_FALSE(guest->sleepInCapsule);
    EXPECT_FALSE(guest->waitInCapsule);
    // The fallback must be chosen quietly, without trying a parameter the animator lacks and
    // logging a warning.
    EXPECT_TRUE(log.Lines(Platform::LogLevel::warning).empty());
    Platform::FrameLoop::Reset();

    Spawn("Characters/GuestAfroPilot");
    guest->SetWaitForLuggage(false);
    EXPECT_EQ(guest->lastTrigger, "WaitForLuggage");
    pump.Frames(1);
    EXPECT_EQ(state(), "WaitForLuggage");
    EXPECT_TRUE(guest->luggageObject->activeSelf());
    guest->PlayDropLuggage();
    // The bag disappears within the call itself; no frame is pumped between the two checks.
    EXPECT_FALSE(guest->luggageObject->activeSelf());
}

TEST_F(GuestObjTest, ACapsuleGuestSleepsOrWaitsAwake) {
    Spawn("Characters/GuestAdventurer");
    guest->SetSleepInCapsule(true, true);
    pump.Frames(1);
    EXPECT_EQ(state(), "Sleep");
    // Waiting takes precedence over sleeping while both are set. Ending the wait below returns to
    // Sleep rather than Idle, because the sleep was never ended.
    guest->SetWaitInCapsule(true);
    pump.Frames(1);
    EXPECT_EQ(state(), "CapsuleWait");
    guest->SetWaitInCapsule(false);
    pump.Frames(1);
    EXPECT_EQ(state(), "Sleep");
    guest->SetSleepInCapsule(false, false);
    pump.Frames(1);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(GuestObjTest, AHiddenGuestHearsNoPauseAndShowsWithTheLevelsPause) {
    Spawn();
    guest->Show(false);
    EXPECT_FALSE(guest->gameObject().activeSelf());
    Pause(true);
    // The hidden guest does not hear the event, so its animator keeps its speed although the level
    // is paused.
    EXPECT_EQ(animator().speed(), 1.0f);
    guest->Show(true);
    EXPECT_TRUE(guest->visible);
    // Showing the guest has to ask for the current pause, as no new event is fired. Without that
    // it would animate in a paused level.
    EXPECT_EQ(animator().speed(), 0.0f);
    Pause(false);
    EXPECT_EQ(animator().speed(), 1.0f);
}
