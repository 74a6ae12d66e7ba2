// Frozen guests on hotel 3: they thaw at the fireplace only while it burns, all
// guests of its queue together, and then queue at the reception; the fire's
// achievement counts every second it burned, relightings included.

#include <gtest/gtest.h>

#include <cmath>

#include "GuestFixture.h"
#include "level/runtime/guests/Guests.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "TriggerRecorder.h"
#include "level/runtime/guests/states/FireplaceStates.h"
#include "level/runtime/stations/FireplaceCtl.h"

using Model::Director::EntityId;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::Game::Guest;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

class FrozenGuestTest : public GuestLevelTest {
protected:
    // Set in the constructor, so that the base fixture's SetUp already finds them.
    FrozenGuestTest() {
        hotelId = 3;
        levelNum = 15;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 900;
    }
    static GuestPlanPtr FrozenPlan(int32_t id, int32_t spawnTime) {
        return std::make_shared<const GuestPlan>(id, spawnTime, Orders{}, std::nullopt, GuestSpecialOrder::frozen);
    }
    Model::Game::Entities::FireplaceCtl& fireplace() {
        return dynamic_cast<Model::Game::Entities::FireplaceCtl&>(game->GetEntity(EntityId::bcFireplace));
    }
    // Puts the fuel in directly instead of having it carried there. A failed assert leaves only
    // this helper, not the test that called it.
    void Light() {
        fireplace().stockpile.items = 1;
        ASSERT_EQ(fireplace().PreInteract(), Model::Game::Entities::EntityPreInteractResult::ok);
        fireplace().PostInteract();
    }
    // True for a guest waiting at the fireplace whether or not it burns; progress shows only in
    // the guest's simpleTimer.
    bool Thawing(size_t index) { return Is<ThawingState>(guest(index).state()); }
    // Ten frames make a second. Rounding matters because a product just under a whole number would
    // lose a frame if cut off.
    void Seconds(float seconds) { pump.Frames(static_cast<int>(std::lround(seconds * 10))); }
};

}  // namespace

TEST_F(FrozenGuestTest, FrozenGuestsThawTogetherWhileTheFireBurnsAndThenQueueAtTheReception) {
    StartGuests({FrozenPlan(1, 0), FrozenPlan(2, 5), FrozenPlan(3, 10), GuestPlanOf(4, 5000)});
    for (size_t i = 0; i < 3; ++i) {
        // The size is tested first because guests join the list as they spawn, and Thawing would
        // index past its end.
        ASSERT_TRUE(RunUntil([&] { return game->guests.all.size() > i && Thawing(i); }));
        EXPECT_TRUE(guest(i).obj->frozen);
    }
    const float thaw = game->cs->timings().TicksToSeconds(game->cs->timings().thawing());
    // The test lights the fire once, so that one fire must outlast the whole thaw.
    ASSERT_GT(fireplace().activeTime, thaw);
    // Without a fire nobody thaws, and nobody loses patience.
    Seconds(30);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Thawing(i));
        ASSERT_TRUE(guest(i).obj->simpleTimer);
        EXPECT_FLOAT_EQ(guest(i).obj->simpleTimer->time, 0);
    }
    EXPECT_EQ(game->values.noBanishFails + game->values.noExpireFails, 0);

    Light();
    EXPECT_TRUE(fireplace().obj->fireTimer);
    Seconds(1);
    EXPECT_TRUE(fireplace().obj->working);
    EXPECT_TRUE(guest(0).obj->simpleTimer->visuallyActive);
    // With the second above this stops 0.3 s short of the thaw time, so all three must still be
    // thawing. The 0.5 s that follow end 0.2 s past it, which pins the moment of thawing to that
    // half second.
    Seconds(thaw - 1.3f);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Thawing(i)) << i;
    Seconds(0.5f);
    // All three thawed on the same frame; each leaves the fire's list a frame later
    // and, after its happy animation, walks to the reception unfrozen.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(StateName(i), "JustThawedState") << i;
        EXPECT_FALSE(guest(i).obj->frozen);
    }
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(i));
    EXPECT_TRUE(game->guests.GetGuestQueue(Model::Director::QueueOrderType::bcFireplace).actionQueue.empty());
    EXPECT_TRUE(fireplace().active);  // the fire burns on for its time
    EXPECT_EQ(fireplace().routines, 1);
}

TEST_F(FrozenGuestTest, ARelightRestartsTheFireAndItsEndCountsEverySecondItBurned) {
    // Made before the level starts, so it hears every trigger from the first frame on.
    TriggerRecorder triggers;
    StartGuests({FrozenPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntil([&] { return Thawing(0); }));
    auto& fire = fireplace();
    const float total = fire.activeTime;
    Light();
    Seconds(total / 2);
    Light();
    EXPECT_FLOAT_EQ(fire.remainActiveTime, total);
    ASSERT_TRUE(RunUntil([&] { return !fire.active; }));
    const auto out = triggers.Of(LevelTriggerIds::fireplaceOut);
    ASSERT_EQ(out.size(), 1u);
    // Half a burn before the relight and a full one after it: with a total of 20 s that is 10 + 20
    // = 30 s. The tolerance allows for about one second of counting.
    EXPECT_NEAR(*out[0].context->fireplaceFiredSeconds, total * 1.5f, 1.01f);
    EXPECT_FALSE(fire.obj->working);
    EXPECT_EQ(triggers.Count(LevelTriggerIds::fireplaceFired), 2);
    EXPECT_EQ(triggers.Of(LevelTriggerIds::guestJustThawed).size(), 1u);
}

TEST_F(FrozenGuestTest, AFireOutStopsTheThawWhichGoesOnFromThereAtTheNextFire) {
    StartGuests({FrozenPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntil([&] { return Thawing(0); }));
    auto& fire = fireplace();
    GuestCtl& g = guest(0);
    Light();
    Seconds(2);
    // Two seconds have burned and one is left, so the guest's timer should stop near 3.
    fire.remainActiveTime = 1;  // this fire goes out early
    ASSERT_TRUE(RunUntil([&] { return !fire.active; }));
    const float thawed = g.obj->simpleTimer->time;
    EXPECT_NEAR(thawed, 3, 0.25f);
    EXPECT_FALSE(g.obj->simpleTimer->visuallyActive);
    Seconds(20);
    EXPECT_TRUE(Thawing(0));
    EXPECT_FLOAT_EQ(g.obj->simpleTimer->time, thawed);

    Light();
    const int32_t lit = game->ticks();
    ASSERT_TRUE(RunUntilIn<JustThawedState>(0));
    const float thaw = game->cs->timings().TicksToSeconds(game->cs->timings().thawing());
    // Only the rest of the thaw is left to wait. Had the timer started over, the wait would be
    // about 3 s longer, far outside the tolerance.
    EXPECT_NEAR(game->cs->timings().TicksToSeconds(game->ticks() - lit), thaw - thawed, 0.25f);
}
