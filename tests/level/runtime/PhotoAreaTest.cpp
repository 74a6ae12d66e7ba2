// Photo guests on hotel 8: after check-out they queue at the photo area, Zidudi
// photographs the first in line, who pays by its timer and leaves; a guest left
// waiting leaves angry, and one that failed at the reception skips the photo.

#include <gtest/gtest.h>

#include "GuestFixture.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "TriggerRecorder.h"
#include "foundation/events/EventsLevel.h"
#include "level/runtime/guests/states/PhotoAreaStates.h"
#include "level/runtime/stations/PhotoAreaCtl.h"

using Model::Director::EntityId;
using Model::Director::GuestTimerState;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::Game::Guest;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

// The constructor picks the hotel and level because it runs before SetUp, while the meta values
// are changed after the base SetUp, so that they are the last word on the time limit and likes.
class PhotoAreaTest : public GuestLevelTest {
protected:
    PhotoAreaTest() {
        hotelId = 8;
        levelNum = 15;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 1500;
        meta->likesValue = true;
    }
    // With no orders in the plan, a checked-in guest goes on to sleep without anything being
    // delivered, which is the state CheckInAndOut waits for.
    static GuestPlanPtr PhotoPlan(int32_t id, int32_t spawnTime) {
        return std::make_shared<const GuestPlan>(id, spawnTime, Orders{}, std::nullopt, GuestSpecialOrder::photo);
    }
    // The cast is to a reference, so an entity of another type throws std::bad_cast here instead
    // of handing a null pointer to the test.
    Model::Game::Entities::PhotoAreaCtl& camera() {
        return dynamic_cast<Model::Game::Entities::PhotoAreaCtl&>(game->GetEntity(EntityId::trCamera));
    }
    Model::Game::GuestQueue& photoQueue() { return game->guests.GetGuestQueue(camera().QueueOrderType()); }
    // Checked into the room, woken at once and checked out at the reception.
    void CheckInAndOut(GuestCtl& g, int32_t room) {
        // The helper must keep returning void, as gtest's ASSERT macros leave the function without
        // a value. Each wait confirms the state that the next call on the guest starts from.
        ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
        game->autoplay.AutoPlayCheckInGuest(room);
        ASSERT_TRUE(RunUntil([&] { return Is<SleepingState>(g.state()); }));
        g.MoveToCheckOut();
        ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckOutState>(g.state()); }));
        g.CheckOut(false, 0, false);
    }
    // The tap enters as the event itself, so no pointer position or tap box takes part in these
    // tests.
    void TapCamera() {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::EntityClickedEvent>::Fire(
            Model::GameEvents::Events::EntityClickedEvent(Platform::Ref<Model::Game::Entities::EntityCtl>(&camera())));
    }
    // Turns a position in the level's rooms into the id they are keyed by; index has to be below
    // the number of rooms.
    int32_t room(size_t index) const { return std::next(game->rooms.begin(), static_cast<std::ptrdiff_t>(index))->first; }
};

}  // namespace

TEST_F(PhotoAreaTest, TheFirstInLineIsPhotographedPaysByItsTimerAndLeavesTheNextOneWaiting) {
    TriggerRecorder triggers;
    // The third plan is due at tick 5000, so a guest is still to come while the first two finish
    // their visits.
    StartGuests({PhotoPlan(1, 0), PhotoPlan(2, 30), GuestPlanOf(3, 5000)});
    GuestCtl& first = guest(0);
    CheckInAndOut(first, room(0));
    ASSERT_TRUE(RunUntil([&] { return Is<AtPhotoAreaState>(first.state()); }));
    ASSERT_TRUE(first.timer());
    EXPECT_EQ(first.timer()->durations, game->cs->timings().photoCamera());
    ASSERT_TRUE(first.obj->zidudiOrder);
    EXPECT_TRUE(first.obj->zidudiOrder->active);
    EXPECT_FALSE(first.obj->zidudiOrder->showSmileIcon);
    EXPECT_EQ(triggers.Count(LevelTriggerIds::guestWaitForPhotoAreaOrder), 1);

    GuestCtl& second = guest(1);
    CheckInAndOut(second, room(1));
    ASSERT_TRUE(RunUntil([&] { return Is<AtPhotoAreaState>(second.state()); }));
    // Reaching the photo area is not enough for an active bubble: the second guest is in the same
    // state as the first, but stands behind it.
    EXPECT_FALSE(second.obj->zidudiOrder->active);

    const int32_t coins = game->values.coins;
    const int32_t likes = game->values.likes;
    // The timer is copied before the tap, so the price can still be worked out after the photo,
    // whatever has become of the guest's own timer by then.
    const Model::Director::GuestTimer timer = *first.timer();
    TapCamera();
    // Two waits in this order show that the camera is first at work and then flashes; by the time
    // the flash is counted, it is no longer working.
    ASSERT_TRUE(RunUntil([&] { return camera().cameraObj->working; }));
    ASSERT_TRUE(RunUntil([&] { return camera().cameraObj->flashes == 1; }));
    EXPECT_FALSE(camera().cameraObj->working);
    // Read before the game runs any further, so the copied timer is judged at the tick where the
    // wait for the flash stopped. Price and like both follow from this one state.
    const GuestTimerState state = *timer.GetState(game->ticks());
    const int32_t price = game->cs->GetCoinsForPhoto(*game->cs->entityInfo().photoAreaUpgradeId, state);
    EXPECT_EQ(game->values.coins - coins, price);
    // A photo taken while the timer is green earns one like; in a later state it earns coins
    // alone.
    EXPECT_EQ(game->values.likes - likes, state == GuestTimerState::green ? 1 : 0);
    const auto ordered = triggers.Of(LevelTriggerIds::photoAreaOrdered);
    ASSERT_EQ(ordered.size(), 1u);
    EXPECT_EQ(ordered[0].context->earnedCoins, price);
    // The next guest's bubble is active at once; the first leaves after its joy.
    EXPECT_TRUE(second.obj->zidudiOrder->active);
    ASSERT_TRUE(RunUntil([&] { return Is<WanderingState>(first.state()); }));
    EXPECT_EQ(triggers.Count(LevelTriggerIds::guestGoingToExitFromPhotoArea), 1);
    EXPECT_TRUE(Is<AtPhotoAreaState>(second.state()));

    // Left waiting, the second one fails once and walks out.
    ASSERT_TRUE(RunUntil([&] { return !Is<AtPhotoAreaState>(second.state()); }));
    // One fail in total: the photographed guest added none, and the one that ran out of patience
    // is counted once.
    EXPECT_EQ(game->values.noExpireFails, 1);
    EXPECT_TRUE(photoQueue().actionQueue.empty());
    ASSERT_TRUE(RunUntil([&] { return Is<WanderingState>(second.state()); }));
    // The coins are still up by the single price, so the guest that walked out paid nothing.
    EXPECT_EQ(game->values.coins - coins, price);
}

TEST_F(PhotoAreaTest, APhotoGuestThatFailedAtTheReceptionWalksStraightOut) {
    StartGuests({PhotoPlan(1, 0), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
    game->autoplay.AutoPlayCheckInGuest(room(0));
    ASSERT_TRUE(RunUntil([&] { return Is<SleepingState>(g.state()); }));
    // Nobody calls CheckOut this time, so the guest waits at the desk until it fails there. It
    // then reaches the wandering state with one fail and no place in the photo queue.
    g.MoveToCheckOut();
    ASSERT_TRUE(RunUntil([&] { return Is<WanderingState>(g.state()); }));
    EXPECT_EQ(game->values.noExpireFails, 1);
    EXPECT_TRUE(photoQueue().physicalQueue.empty());
    // With the queue empty, the camera answers a tap with noGuest, so there is nothing for Zidudi
    // to do.
    EXPECT_EQ(camera().PreInteract(), Model::Game::Entities::EntityPreInteractResult::noGuest);
}

TEST_F(PhotoAreaTest, TheAdminSendsAGuestWithoutATimerHappilyToThePhotoAreaAndLeavesOneWithATimer) {
    StartGuests({PhotoPlan(1, 0), PhotoPlan(2, 30), GuestPlanOf(3, 5000)});
    GuestCtl& walking = guest(0);
    ASSERT_TRUE(RunUntil([&] { return Is<MoveToCheckInState>(walking.state()); }));
    // Called while the guest is still walking to the desk, before it has a room, hence the place
    // id of 0 below.
    walking.AdmGotoPhotoArea();
    EXPECT_TRUE(Is<GoingToPhotoAreaState>(walking.state()));
    EXPECT_EQ(walking.placeId(), 0);
    ASSERT_TRUE(RunUntil([&] { return Is<AtPhotoAreaState>(walking.state()); }));

    // The size is tested first because guest(1) does not exist until the second plan spawns at
    // tick 30; the && keeps the index from being used too early.
    ASSERT_TRUE(RunUntil([&] { return game->guests.all.size() > 1 && Is<ReceptionCheckInState>(guest(1).state()); }));
    GuestCtl& waiting = guest(1);
    waiting.AdmGotoPhotoArea();
    // At the desk the guest is being timed, so the call leaves it in the state it was in.
    EXPECT_TRUE(Is<ReceptionCheckInState>(waiting.state()));
}
