// The sleep-capsule button on hotel 6: a capsule guest sleeps, and its sleep timer
// runs, only while the button powers the capsules; it climbs out once the timer has
// run, also when the tutorial shortens the sleep.

#include <gtest/gtest.h>

#include <cmath>

#include "GuestFixture.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "scene/ui/timers/UberHalftoneTimer.h"
#include "TriggerRecorder.h"
#include "level/runtime/stations/SleepCapsuleButtonCtl.h"

using Model::Director::EntityId;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::Game::Guest;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

class SleepCapsuleButtonTest : public GuestLevelTest {
protected:
    SleepCapsuleButtonTest() {
        hotelId = 6;
        levelNum = 9;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 1500;
    }
    static GuestPlanPtr CapsulePlan(int32_t id) {
        return std::make_shared<const GuestPlan>(id, 0, Orders{}, std::nullopt, GuestSpecialOrder::sleepCapsule);
    }
    Model::Game::Entities::SleepCapsuleButtonCtl& button() {
        return dynamic_cast<Model::Game::Entities::SleepCapsuleButtonCtl&>(game->GetEntity(EntityId::nlSleepCapsuleButton));
    }
    Model::Game::Rooms::SleepCapsuleCtl& capsule() { return *button().capsules.front(); }
    // The guest checked into the first capsule, asleep or waiting there.
    void IntoTheCapsule(GuestCtl& g) {
        ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
        game->autoplay.AutoPlayCheckInGuest(capsule().id());
        ASSERT_TRUE(RunUntil([&] { return Is<SleepInCapsuleState>(g.state()); }));
    }
    void Seconds(float seconds) { pump.Frames(static_cast<int>(std::lround(seconds * 10))); }
    float Slept(GuestCtl& g) { return g.obj->simpleTimer ? g.obj->simpleTimer->time : -1; }
};

}  // namespace

TEST_F(SleepCapsuleButtonTest, ACapsuleGuestSleepsOnlyWhileTheCapsulesHavePowerAndThenChecksOut) {
    TriggerRecorder triggers;
    StartGuests({CapsulePlan(1), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(button().obj->workingTimer);
    EXPECT_TRUE(button().obj->workingTimer->gameObject().activeSelf());
    GuestCtl& g = guest(0);
    IntoTheCapsule(g);
    // Without power it waits awake and its timer stands.
    EXPECT_FALSE(capsule().hasPower());
    EXPECT_TRUE(g.obj->waitInCapsule);
    EXPECT_FALSE(g.obj->simpleTimer->visuallyActive);
    Seconds(20);
    EXPECT_FLOAT_EQ(Slept(g), 0);

    auto& press = button();
    ASSERT_EQ(press.PreInteract(), Model::Game::Entities::EntityPreInteractResult::ok);
    press.PostInteract();
    EXPECT_EQ(triggers.Count(LevelTriggerIds::fireplaceFired), 1);
    EXPECT_FLOAT_EQ(press.obj->workingTimer->duration, press.activeTime);
    Seconds(1);
    EXPECT_TRUE(press.obj->working);
    EXPECT_TRUE(capsule().hasPower());
    EXPECT_FALSE(g.obj->waitInCapsule);
    EXPECT_TRUE(g.obj->simpleTimer->visuallyActive);
    EXPECT_TRUE(capsule().look().sleep);

    const float sleep = game->cs->timings().TicksToSeconds(game->cs->timings().sleepInCapsule());
    if (press.activeTime < sleep) {
        // The power ends first: the guest waits again with its progress kept.
        ASSERT_TRUE(RunUntil([&] { return !press.active; }));
        EXPECT_TRUE(g.obj->waitInCapsule);
        EXPECT_FALSE(g.obj->simpleTimer->visuallyActive);
        EXPECT_FALSE(capsule().look().sleep);
        const float slept = Slept(g);
        EXPECT_NEAR(slept, press.activeTime, 0.15f);
        Seconds(10);
        EXPECT_FLOAT_EQ(Slept(g), slept);
        press.PostInteract();
    }
    // Once the timer has run, it climbs out and walks to the check-out 7 ticks later.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const SleepInCapsuleState*>(g.state())->climbsOutOfTheCapsule; }));
    const int32_t out = game->ticks();
    EXPECT_FALSE(capsule().look().guestInCapsule);
    ASSERT_TRUE(RunUntilIn<CheckingOutState>(0));
    EXPECT_EQ(game->ticks() - out, game->cs->timings().climbsOutOfCapsule());
}

TEST_F(SleepCapsuleButtonTest, ThePowerWorksForAGuestEnteringWhilePoweredAndTheTutorialsSleepIsShort) {
    main.tutorialSwitches.timingsSleepInCapsule = 5.0f;
    StartGuests({CapsulePlan(1), GuestPlanOf(2, 5000)});
    auto& press = button();
    press.PostInteract();
    press.PostInteract();  // a press while powered restarts the time, in the same routine
    EXPECT_EQ(press.routines, 1);
    GuestCtl& g = guest(0);
    ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
    // Keep the capsules powered until the guest is in.
    game->autoplay.AutoPlayCheckInGuest(capsule().id());
    ASSERT_TRUE(RunUntil([&] {
        if (!press.active) press.PostInteract();
        return Is<SleepInCapsuleState>(g.state());
    }));
    // It sleeps at once, and its five seconds run while the power lasts.
    EXPECT_FALSE(g.obj->waitInCapsule);
    EXPECT_TRUE(g.obj->simpleTimer->visuallyActive);
    EXPECT_FLOAT_EQ(g.obj->simpleTimer->duration, 5.0f);
    press.PostInteract();
    ASSERT_GT(press.activeTime, 5.5f);
    const int32_t in = game->ticks();
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const SleepInCapsuleState*>(g.state())->climbsOutOfTheCapsule; }));
    EXPECT_NEAR(game->cs->timings().TicksToSeconds(game->ticks() - in), 5.0f, 0.25f);
}
