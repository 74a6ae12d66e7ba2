// Souvenir guests on hotel 5: between check-in and room they queue at the rack;
// the sale is priced by the timer (the tutorial's fixed state when set) while the
// walk on follows the guest's own timer; one left waiting fails once and still
// goes to its room, angry.

#include <gtest/gtest.h>

#include "GuestFixture.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/guests/Guests.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "TriggerRecorder.h"
#include "level/runtime/guests/states/SouvenirStates.h"
#include "level/runtime/stations/SouvenirRackCheckInCtl.h"

using Model::Director::EntityId;
using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using World::Hotel::Characters::GuestMoveMood;
using namespace Model::Game::Guest;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

// Puts souvenir guests on a level with likes and smiles switched on, so that a sale can show all
// its effects: coins, a like and the smile kept or lost.
class SouvenirRackTest : public GuestLevelTest {
protected:
    SouvenirRackTest() {
        hotelId = 5;
        levelNum = 13;
    }
    // The base class goes first, and the level's values are then changed before a test calls
    // StartGuests.
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 1500;
        meta->likesValue = true;
        meta->smilesValue = true;
    }
    static GuestPlanPtr SouvenirPlan(int32_t id) {
        return std::make_shared<const GuestPlan>(id, 0, Orders{}, std::nullopt, GuestSpecialOrder::souvenirCheckIn);
    }
    // Looked up anew on each call, so it follows the current game when a test starts several
    // levels. The cast to a reference throws if the entity is of another type.
    Model::Game::Entities::SouvenirRackCheckInCtl& rack() {
        return dynamic_cast<Model::Game::Entities::SouvenirRackCheckInCtl&>(game->GetEntity(EntityId::riSouvenirRack));
    }
    // Checked in, the guest waits at the rack with its timer read as the state from now.
    void WaitAtTheRack(GuestCtl& g, std::optional<GuestTimerState> state) {
        ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
        // Check-in is done through autoplay with the first room of the map; the guest heads for
        // the rack at once, before another frame runs.
        game->autoplay.AutoPlayCheckInGuest(game->rooms.begin()->first);
        ASSERT_EQ(g.state()->name(), "GoingToSouvenirRackCheckInState");
        ASSERT_TRUE(RunUntil([&] { return Is<AtSouvenirRackCheckInState>(g.state()); }));
        // Without a state the timer keeps the start it got from the game, which the test of the
        // fail tick relies on.
        if (!state) return;
        const auto d = g.timer()->durations;
        // Moves the timer's start back just far enough to enter the wanted state. With 100 green
        // and 50 yellow ticks, green starts now, yellow 101 ticks ago and red 151 ticks ago; the
        // extra tick steps past the boundary. The durations stay the same, so the fail time moves
        // earlier by as much.
        const int32_t back = *state == GuestTimerState::green ? 0 : *state == GuestTimerState::yellow ? d.green + 1 : d.green + d.yellow + 1;
        g.SetTimer(game->ticks() - back, d);
    }
    // Takes the expected price from the game's own table for the given state. The hotel must have
    // a souvenir rack upgrade, as its id is dereferenced unchecked.
    int32_t Price(GuestTimerState state) {
        return game->cs->GetCoinsForSouvenir(*game->cs->entityInfo().souvenirRackUpgradeId, state);
    }
};

}  // namespace

TEST_F(SouvenirRackTest, TheSaleIsPricedByTheTimerAndTheWalkOnFollowsTheGuestsOwnTimer) {
    // The third row sets the two timers apart: the guest's own reads red while the fixed state is
    // green. The sale then pays green's price and a like, yet the guest walks on neutral instead
    // of happy.
    struct Case {
        const char* name;
        GuestTimerState own;
        std::optional<GuestTimerState> fixed;
        GuestTimerState priced;
        GuestMoveMood mood;
    } cases[] = {
        {"green", GuestTimerState::green, std::nullopt, GuestTimerState::green, GuestMoveMood::happy},
        {"yellow", GuestTimerState::yellow, std::nullopt, GuestTimerState::yellow, GuestMoveMood::neutral},
        {"red, fixed green", GuestTimerState::red, GuestTimerState::green, GuestTimerState::green, GuestMoveMood::neutral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the single received order expected below belongs to this
        // case's sale.
        TriggerRecorder triggers;
        StartGuests({SouvenirPlan(1), GuestPlanOf(2, 5000)});
        GuestCtl& g = guest(0);
        WaitAtTheRack(g, c.own);
        // Set only once the guest stands at the rack, so check-in and the walk there run without a
        // fixed state.
        game->guests.infiniteState = c.fixed;
        ASSERT_TRUE(g.obj->zidudiOrder && g.obj->zidudiOrder->active);
        ASSERT_EQ(rack().PreInteract(), Model::Game::Entities::EntityPreInteractResult::ok);
        const int32_t coins = game->values.coins;
        const int32_t likes = game->values.likes;
        // No frame is pumped between this call and the checks after it: payment, like, the removed
        // bubble and the change of state all have to happen within the call.
        rack().PostInteract();
        EXPECT_EQ(game->values.coins - coins, Price(c.priced));
        EXPECT_EQ(game->values.likes - likes, c.priced == GuestTimerState::green ? 1 : 0);
        ASSERT_TRUE(Is<GoingToRoomOrCapsuleState>(g.state()));
        EXPECT_EQ(dynamic_cast<const GoingToRoomOrCapsuleState*>(g.state())->mood, c.mood);
        EXPECT_FALSE(g.obj->zidudiOrder);
        // The smile stays while the guest's timer is green or the fixed state is.
        EXPECT_EQ(g.giveSmile(), meta->smilesEnabled() && (c.own == GuestTimerState::green || c.fixed == GuestTimerState::green));
        const auto received = triggers.Of(LevelTriggerIds::guestReceivedOrder);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].context->itemId, ItemId::riSouvenirs);
        // The guest has left its waiting state, so the rack has nobody to serve and a second sale
        // to it is refused.
        EXPECT_EQ(rack().PreInteract(), Model::Game::Entities::EntityPreInteractResult::noGuest);
        ASSERT_TRUE(RunUntil([&] { return Is<SleepingState>(g.state()); }));
    }
}

TEST_F(SouvenirRackTest, AGuestLeftWaitingFailsOnceAndGoesToItsRoomAngry) {
    StartGuests({SouvenirPlan(1), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    WaitAtTheRack(g, std::nullopt);
    // Read while the guest still waits, to be compared with the tick on which the failed state
    // first shows.
    const int32_t failTime = g.timer()->failTime;
    ASSERT_TRUE(RunUntil([&] { return Is<AtSouvenirRackCheckInFailedState>(g.state()); }));
    EXPECT_EQ(game->ticks(), failTime);
    EXPECT_EQ(game->values.noExpireFails, 1);
    // Running out of patience at the rack counts as an expired request only, not as a banished
    // guest.
    EXPECT_EQ(game->values.noBanishFails, 0);
    EXPECT_FALSE(g.obj->zidudiOrder);
    EXPECT_FALSE(g.giveSmile());
    EXPECT_EQ(rack().PreInteract(), Model::Game::Entities::EntityPreInteractResult::noGuest);
    // The failed state is a passing one: with no action from the player the guest moves on to its
    // room.
    ASSERT_TRUE(RunUntil([&] { return Is<GoingToRoomOrCapsuleState>(g.state()); }));
    EXPECT_EQ(dynamic_cast<const GoingToRoomOrCapsuleState*>(g.state())->mood, GuestMoveMood::angry);
    ASSERT_TRUE(RunUntil([&] { return Is<SleepingState>(g.state()); }));
    // Counted again at the end of the walk, to show that the failure is not added a second time on
    // the way.
    EXPECT_EQ(game->values.noExpireFails, 1);
}
