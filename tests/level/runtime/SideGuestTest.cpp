/*
 * Follows one side guest through its whole stay: the walk to its seat, its order, the wait after
 * the last order and the departure when the level ends. The seat's id is not fixed in the test, so
 * a first level is built just to read it, and the plan for the second level is made from it.
 * Progress is read from the guest's state names and animation triggers, while an event handler
 * counts how often the guest reports having no more orders.
 */
#include <gtest/gtest.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "GuestFixture.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/start/Level.h"

using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

// Hotel 5's pool spots.
class SideGuestTest : public GuestLevelTest {
protected:
    SideGuestTest() {
        hotelId = 5;
        levelNum = 10;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 600;
        // The handler captures this fixture, so its id is kept for TearDown to remove it; left
        // registered, it would outlive the object it counts in.
        noMoreOrders = GameEvents<Events::SideGuestNoMoreOrdersEvent>::Add([this](const auto&) { ++finished; });
    }
    void TearDown() override {
        GameEvents<Events::SideGuestNoMoreOrdersEvent>::Remove(noMoreOrders);
        GuestLevelTest::TearDown();
    }
    // Reads seat at the moment of the call, so seat has to be set before a plan is made.
    GuestPlanPtr SidePlan(int32_t id, Orders orders) {
        return std::make_shared<const GuestPlan>(id, 0, std::move(orders), std::nullopt, GuestSpecialOrder::sideGuest,
                                                 seat);
    }
    int32_t seat = 0;
    GameEvents<Events::SideGuestNoMoreOrdersEvent>::HandlerId noMoreOrders = 0;
    int finished = 0;
};

}  // namespace

TEST_F(SideGuestTest, ASideGuestTakesItsSeatOrdersThereAndStaysUntilTheEnd) {
    ASSERT_FALSE(Model::Game::Guest::SideGuestInfo::ForHotel(1).enterPlaceScenarioProvider);
    // The order places follow the rooms; the first one is the seat.
    ASSERT_TRUE(Prepare(Plans({GuestPlanOf(99, 5000)}), std::nullopt, false, false));
    ASSERT_FALSE(game->orderPlaces.empty());
    seat = game->orderPlaces.begin()->first;
    // The first level served only to find the seat. It is taken down completely and the pointer
    // cleared before StartGuests builds the level under test.
    game->level.DestroyLevel();
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    game = nullptr;

    StartGuests({SidePlan(1, {{40, ItemId::riGrilledTuna}}), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    ASSERT_EQ(StateName(0), "MoveToHangoutPlaceState");
    EXPECT_EQ(g.obj->templatePath, "Characters/GuestSideBather");  // the hotel's side guest look
    const int32_t arrival = *g.main.nextActionTime;
    // Keeps the first tick checked below above zero. With an arrival at tick 50, the checks fall
    // on ticks 42 and 44, on either side of the animation's start at 43.
    ASSERT_GT(arrival, 8);
    // The entry animation starts 7 ticks before the walk's computed end.
    ASSERT_TRUE(RunToTick(arrival - 8));
    EXPECT_NE(g.obj->lastTrigger, "EnterPlace");
    ASSERT_TRUE(RunToTick(arrival - 6));
    EXPECT_EQ(g.obj->lastTrigger, "EnterPlace");
    EXPECT_EQ(StateName(0), "MoveToHangoutPlaceState");
    ASSERT_TRUE(RunUntilIn<OccupiedState>(0));
    EXPECT_EQ(g.obj->position(), game->cs->GetPlaceGuestPos(seat));
    ASSERT_TRUE(RunUntilIn<OrderingState>(0));
    auto* place = game->FindOrderPlace(seat);
    EXPECT_EQ(place->state(), Model::Director::OrderPlaceState::guestOrder);
    EXPECT_TRUE(g.obj->visible);  // side guests stay in sight

    // The item has to be in hand before the click, since the click on the order place is what
    // hands it over.
    game->zev->GrabItem(ItemId::riGrilledTuna);
    GameEvents<Events::OrderPlaceClickedEvent>::Fire(Events::OrderPlaceClickedEvent(place));
    ASSERT_TRUE(RunUntilIn<SideGuestNoMoreOrdersState>(0));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(g.isLeavingOrPlanFinishedState());
    EXPECT_GT(game->values.coins, 0);

    // The end of the level while its clock stands (as under the win screen): the
    // leave animation, and the walk 1.6 s of level time later.
    game->time.SetPause(true);
    game->over.SetGameOverState();
    EXPECT_EQ(StateName(0), "WanderingState");
    EXPECT_EQ(g.obj->lastTrigger, "LeavePlace");
    // These 30 frames pass with the clock paused and use up none of the delay. After the pause, 15
    // frames make 1.5 s, still short of 1.6 s, and 3 more make 1.8 s, so the guest is walking by
    // then.
    pump.Frames(30);
    EXPECT_FALSE(g.obj->agent->moving());
    game->time.SetPause(false);
    pump.Frames(15);
    EXPECT_FALSE(g.obj->agent->moving());
    pump.Frames(3);
    EXPECT_TRUE(g.obj->agent->moving());
}
