// Hotel 4's valet parking: the guest who arrives by car, Zev parking the car in
// the garage, the guest who waits too long, and the cars leaving again.

#include <gtest/gtest.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/WanderingGuestCtl.h"
#include "level/runtime/guests/states/ValetStates.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/stations/ValetParkingCtl.h"
#include "level/runtime/transport/ParkingGarageCtl.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "GuestFixture.h"

using Model::Director::EntityId;
using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::Entities::EntityPreInteractResult;
using Model::Game::Entities::ValetParkingCtl;
using World::Hotel::Transport::CarWithDriverObj;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

class ValetTest : public GuestLevelTest {
protected:
    // The hotel and level are picked in the constructor because GoogleTest builds the fixture
    // before it calls SetUp, so the base class's SetUp already sees them.
    ValetTest() {
        hotelId = 4;
        levelNum = 13;  // the first level with the valet parking
    }
    // The time limit and the likes are set after the base SetUp and before any test calls
    // StartGuests.
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 600;
        meta->likesValue = true;
    }

    // The order list is empty: the special order alone sends this guest to the valet point.
    static GuestPlanPtr ValetPlan(int32_t id, int32_t spawnTime) {
        return std::make_shared<const GuestPlan>(id, spawnTime, Orders{}, std::nullopt, GuestSpecialOrder::valetParking);
    }
    // A cast to a reference throws std::bad_cast if another hotel is running, so a wrong hotelId
    // fails here and not later on a null pointer.
    World::Hotel::Hotels::Hotel_04_RovOvaraz& palace() {
        return dynamic_cast<World::Hotel::Hotels::Hotel_04_RovOvaraz&>(*game->hotel);
    }
    World::Hotel::Entities::ValetParkingObj& parkingView() { return *palace().parking; }
    ValetParkingCtl& parking() { return dynamic_cast<ValetParkingCtl&>(game->GetEntity(EntityId::rpParking)); }
    const Model::Director::ValetParkingPositions& positions() { return game->cs->entityInfo().valetParkingPositions; }
    // Puts the guest's waiting timer into a colour without running the level, by moving its start
    // into the past. Green starts it now; every other state starts it one tick beyond the green
    // span, so with a green of 100 ticks it began 101 ticks ago. The order bubble, if shown, is
    // reset from the same timer so that both agree.
    void TimerAt(GuestCtl& g, GuestTimerState state) {
        const auto durations = game->cs->timings().parking();
        const int32_t back = state == GuestTimerState::green ? 0 : durations.green + 1;
        g.SetTimer(game->ticks() - back, durations);
        if (g.obj->zevOrder) g.obj->zevOrder->ResetTimer(*g.timer());
    }
    // Measures in the plane of x and y; z is left out, so a difference in depth does not count.
    static float Distance(Platform::Vector3 a, Platform::Vector3 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
};

}  // namespace

// Follows one car through its changes of driver, read from bindAgent: the guest's agent on the way
// in, none at the valet point, Zev's agent into the garage, and the guest's again on the way out.
// Each RunUntil waits for one handover, so the checks after it hold only at that moment and must
// stay in this order.
TEST_F(ValetTest, AValetGuestHandsItsCarToZevWhoParksItInTheGarage) {
    StartGuests({ValetPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntilIn<DriveToValetPointState>(0));
    GuestCtl& g = guest(0);
    Platform::Ref<CarWithDriverObj> car = g.valet.car;
    ASSERT_TRUE(car);
    EXPECT_NE(car->gameObject().name().find(" of guest id:1"), std::string::npos);
    EXPECT_EQ(car->bindAgent(), g.obj->agent);
    EXPECT_TRUE(g.valet.inTheCar);
    EXPECT_EQ(g.obj->lastTrigger, "Drive");
    EXPECT_FLOAT_EQ(g.obj->agent->speed(), game->cs->timings().guestCarSpeed());

    ASSERT_TRUE(RunUntilIn<AtValetPointState>(0));
    EXPECT_FALSE(car->bindAgent());
    EXPECT_FALSE(g.valet.inTheCar);
    EXPECT_LT(Distance(car->transform().position(), positions().carSpawnPath.back()), 0.3f);
    ASSERT_TRUE(g.obj->zevOrder);
    EXPECT_EQ(g.obj->zevOrder->itemId, ItemId::rpParking);
    EXPECT_EQ(game->guests.GetGuestQueue(QueueOrderType::rpParking).actionQueue.front(), &g);
    // The guest walks to the queue's first place, not past it.
    ASSERT_TRUE(g.obj->path);
    EXPECT_EQ(g.obj->path->path.back(), game->cs->GetQueuePos(QueueOrderType::rpParking));

    // Yellow: the full price, no like.
    TimerAt(g, GuestTimerState::yellow);
    // Fired as a click event, so the whole way from the click to Zev's task is covered; the tests
    // below call the station directly.
    GameEvents<Events::EntityClickedEvent>::Fire(Events::EntityClickedEvent(&parking()));
    ASSERT_TRUE(RunUntilIn<MoveToCheckInState>(0));
    EXPECT_EQ(game->values.coins, game->cs->GetCoinsForUpgrade(Model::Director::Upgrades::UpgradeId::rpParking));
    EXPECT_EQ(game->values.likes, 0);
    EXPECT_FALSE(g.obj->zevOrder);
    EXPECT_TRUE(game->guests.GetGuestQueue(QueueOrderType::rpParking).actionQueue.empty());

    // Zev drives the car in with the barrier open, leaves it hidden and walks out.
    ASSERT_TRUE(RunUntil([&] { return game->zev->obj->drive; }));
    EXPECT_EQ(car->bindAgent(), game->zev->obj->agent);
    EXPECT_TRUE(parkingView().barrierOpen());
    EXPECT_FALSE(game->zev->obj->handsShown);
    // The car is only switched off in the garage, not destroyed, which is why the same reference
    // can be checked again when it comes out.
    ASSERT_TRUE(RunUntil([&] { return !car->gameObject().activeSelf(); }));
    EXPECT_LT(Distance(car->transform().position(), positions().carDriveInPath.back()), 0.3f);
    EXPECT_TRUE(game->zev->obj->handsShown);
    ASSERT_TRUE(RunUntil([&] { return g.valet.carWasParkedInGarage; }));
    EXPECT_FALSE(parkingView().barrierOpen());
    EXPECT_LT(Distance(game->zev->position(), positions().zevExitPos), 0.3f);

    // At the level's end the guest takes its car from the garage.
    game->level.DestroyLevel();
    // Kept in a variable of its own so that it can still be asked for its guest after the car is
    // gone.
    const auto wanderer = game->guests.wanderers.back();
    ASSERT_TRUE(g.obj->path);
    EXPECT_EQ(g.obj->path->path.back(), positions().guestLeaveParkingPos);
    ASSERT_TRUE(RunUntil([&] { return car->gameObject().activeSelf(); }));
    // The car comes out of the garage with the guest in it.
    EXPECT_LT(Distance(g.obj->position(), positions().carDriveInPath.back()), 0.3f);
    EXPECT_EQ(g.obj->path->path, positions().carDriveOutPath);
    EXPECT_TRUE(parkingView().barrierOpen());
    EXPECT_EQ(car->bindAgent(), g.obj->agent);
    // The reference turns false once the car object is destroyed, here at the end of the drive
    // out.
    ASSERT_TRUE(RunUntil([&] { return !car; }));
    EXPECT_FALSE(wanderer->guest);
}

// Ends the game while Zev is at the wheel. The parking then never marks the car as parked, and the
// barrier, open at that moment, closes only after its own timeout.
TEST_F(ValetTest, TheLevelEndingDuringTheParkingLeavesTheCarUnparkedAndTheBarrierOpenAWhile) {
    StartGuests({ValetPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntilIn<AtValetPointState>(0));
    GuestCtl& g = guest(0);
    ASSERT_EQ(parking().PreInteract(), EntityPreInteractResult::custom);
    parking().CustomInteract().Forget(Platform::CancelReport::ignore);
    ASSERT_TRUE(RunUntil([&] { return game->zev->obj->drive; }));
    game->over.SetGameOverState();
    // Waits out the whole parking time and 0.2 s more, so the false flag below means that the
    // parking was cut short, not that it is still going on.
    pump.Advance(game->cs->timings().TicksToSeconds(game->cs->timings().valetParkingTime()) + 0.2f);
    EXPECT_FALSE(g.valet.carWasParkedInGarage);
    EXPECT_TRUE(parkingView().barrierOpen());  // held by the parking itself now
    pump.Advance(World::Hotel::Entities::ValetParkingObj::parkingBarrierTimeout);
    EXPECT_FALSE(parkingView().barrierOpen());
}

// Lets the timer run out with nobody clicking the station. The guest counts as one failure, is
// taken off the guest counter, and drives the car off along the path from the valet point.
TEST_F(ValetTest, AValetGuestWhoWaitsTooLongDrivesAwayFromTheStreet) {
    StartGuests({ValetPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntilIn<AtValetPointState>(0));
    GuestCtl& g = guest(0);
    Platform::Ref<CarWithDriverObj> car = g.valet.car;
    const int32_t expected = game->guests.counter;
    // One tick past the fail time, so the timer has surely expired when the values are read.
    ASSERT_TRUE(RunToTick(g.timer()->failTime + 1));
    EXPECT_EQ(game->values.noBanishFails, 1);
    EXPECT_EQ(game->guests.counter, expected - 1);
    EXPECT_EQ(parking().PreInteract(), EntityPreInteractResult::noGuest);
    ASSERT_TRUE(RunUntilIn<WanderingState>(0));
    ASSERT_TRUE(RunUntil([&] { return car && car->bindAgent() == g.obj->agent; }));
    ASSERT_TRUE(g.obj->path);
    EXPECT_EQ(g.obj->path->path, positions().carLeaveValetPointPath);
    ASSERT_TRUE(RunUntil([&] { return !car; }));
    // The car never entered the garage, so its leaving must neither join the garage's queue nor
    // open the barrier.
    EXPECT_TRUE(palace().parkingGarage->guestLeaveQueue.empty());
    EXPECT_FALSE(parkingView().barrierOpen());
}

// At most one car drives to or stands at the valet point.
TEST_F(ValetTest, ASecondValetGuestWaitsToSpawnUntilTheValetPointIsFree) {
    // Both valet guests are due at time 0, so only the occupied valet point can hold the second
    // one back in SpawningState.
    StartGuests({ValetPlan(1, 0), ValetPlan(2, 0), GuestPlanOf(3, 5000)});
    ASSERT_TRUE(RunUntilIn<AtValetPointState>(0));
    ASSERT_EQ(game->guests.all.size(), 2u);
    EXPECT_EQ(StateName(1), "SpawningState");
    EXPECT_EQ(player().SpawningGuests().size(), 1u);
    // No frame is pumped before the next check: the first guest must leave the valet point within
    // the call itself.
    parking().CustomInteract().Forget(Platform::CancelReport::ignore);
    EXPECT_EQ(StateName(0), "MoveToCheckInState");
    ASSERT_TRUE(RunUntilIn<DriveToValetPointState>(1, 3));
}

// The garage lets the cars out 3 seconds apart, its barrier open from before the
// first until after the last.
TEST_F(ValetTest, TheGarageReleasesTheParkedCarsOneEveryThreeSeconds) {
    StartGuests({GuestPlanOf(1, 5000)});
    auto& garage = *palace().parkingGarage;
    std::vector<float> released;
    float now = 0;
    // Stands in for a car leaving: it notes the test's own clock and checks that the barrier is
    // already open at the moment of release.
    const auto release = [&] {
        EXPECT_TRUE(parkingView().barrierOpen());
        released.push_back(now);
    };
    garage.AddGuestLeave(release);
    garage.AddGuestLeave(release);
    // The first release happens inside AddGuestLeave, before any frame; the second has to wait for
    // the queue's loop.
    EXPECT_EQ(released.size(), 1u);
    EXPECT_TRUE(garage.queueLoopRunning);
    // The bound of 100 frames keeps a loop that does not end from hanging the test.
    for (int frame = 0; frame < 100 && garage.queueLoopRunning; ++frame) {
        pump.Frames(1);
        now += pump.step();
    }
    ASSERT_EQ(released.size(), 2u);
    EXPECT_NEAR(released[1] - released[0], Model::Game::Transport::ParkingGarageCtl::garageCarOutCooldown, 0.15f);
    // The loop also waits one cooldown after the last car: releases at about 0 and 3 s, the end
    // and the closed barrier at about 6 s. The clock moves in whole frames, hence the wide
    // tolerances.
    EXPECT_NEAR(now, 2 * Model::Game::Transport::ParkingGarageCtl::garageCarOutCooldown, 0.25f);
    EXPECT_FALSE(parkingView().barrierOpen());
    EXPECT_TRUE(garage.guestLeaveQueue.empty());
}
