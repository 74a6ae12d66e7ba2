// Hotel 2's taxi stand: the taxi guest's wait at the stand, the taxi call, the
// walk to a waiting spot and the taxis that fetch the guests there.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/WanderingGuestCtl.h"
#include "level/runtime/guests/states/TaxiStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZidudiSteps.h"
#include "level/runtime/start/Level.h"
#include "level/runtime/stations/TaxiStandCtl.h"
#include "level/runtime/transport/TaxiCtl.h"
#include "scene/hotels/Hotel_02_RoZaze.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/orders/ZidudiOrderIcons.h"
#include "GuestFixture.h"

using Model::Director::EntityId;
using Model::Director::GuestTimerState;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::Entities::EntityPreInteractResult;
using Model::Game::Entities::TaxiStandCtl;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

// Follows a taxi guest from the stand to the car, on a level of hotel 2 driven by ticks and
// frames. Most tests start the level, bring the guest to the stand with WaitAtStand and then call
// the taxi by a click or directly through the stand's controller. The call pays at once and turns
// the guest into a wanderer that walks to a waiting spot, where a car picks it up. The others let
// the wait run out, fix the timer's state, or send wanderers to the spots without any stand. The
// handler that counts leaving guests is registered in SetUp and removed in TearDown.
class TaxiTest : public GuestLevelTest {
protected:
    // Set in the constructor, so that both values are in place before SetUp runs.
    TaxiTest() {
        hotelId = 2;
        levelNum = 12;  // the first level with the taxi
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 600;
        // The taxi call gives a like only on a level that counts likes.
        meta->likesValue = true;
        leaves = GameEvents<Events::GuestLeaveEvent>::Add([this](const auto&) { ++left; });
    }
    void TearDown() override {
        // The handler holds a pointer to this test object, so it has to be removed before the
        // object is gone.
        GameEvents<Events::GuestLeaveEvent>::Remove(leaves);
        GuestLevelTest::TearDown();
    }

    // A guest with no orders whose only wish is the taxi.
    static GuestPlanPtr TaxiPlan(int32_t id, int32_t spawnTime) {
        return std::make_shared<const GuestPlan>(id, spawnTime, Orders{}, std::nullopt, GuestSpecialOrder::taxi);
    }
    World::Hotel::Hotels::Hotel_02_RoZaze& roZaze() {
        return dynamic_cast<World::Hotel::Hotels::Hotel_02_RoZaze&>(*game->hotel);
    }
    TaxiStandCtl& stand() { return dynamic_cast<TaxiStandCtl&>(game->GetEntity(EntityId::llTaxiStand)); }
    // The guest, spawned, sent to the stand and waiting there.
    void WaitAtStand(size_t index) {
        ASSERT_TRUE(RunUntilIn<MoveToCheckInState>(index));
        // Sends the guest to the stand while it is still walking to the check-in, which skips its
        // stay at the hotel.
        guest(index).AdmGotoTaxiStand();
        ASSERT_TRUE(RunUntilIn<AtTaxiStandState>(index));
    }
    // The timer read as the state from now.
    void TimerAt(GuestCtl& g, GuestTimerState state) {
        // Moves the timer's start back just past the phases before the wanted one. With 100 green
        // and 80 yellow ticks, yellow means a start 101 ticks ago and red one 181 ticks ago.
        const auto durations = game->cs->timings().taxi();
        const int32_t back = state == GuestTimerState::green    ? 0
                             : state == GuestTimerState::yellow ? durations.green + 1
                                                                : durations.green + durations.yellow + 1;
        g.SetTimer(game->ticks() - back, durations);
    }
    int32_t TaxiPrice() { return game->cs->GetCoinsForUpgrade(Model::Director::Upgrades::UpgradeId::llTaxi); }

    GameEvents<Events::GuestLeaveEvent>::HandlerId leaves = 0;
    int left = 0;
};

}  // namespace

TEST_F(TaxiTest, ZidudiCallsATaxiThatFetchesTheGuestFromItsWaitingSpot) {
    StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
    WaitAtStand(0);
    GuestCtl& g = guest(0);
    ASSERT_TRUE(g.obj->zidudiOrder);
    // The hotel's own taxi icon, not the shared one.
    EXPECT_EQ(g.obj->zidudiOrder->iconSprite, game->hotel->miscSprites->GetSprite(QueueOrderType::llTaxi));
    EXPECT_NE(g.obj->zidudiOrder->iconSprite, View::SceneUI::Orders::ZidudiOrderIcons::Of(QueueOrderType::llTaxi));
    EXPECT_FALSE(g.obj->zidudiOrder->showSmileIcon);
    EXPECT_TRUE(g.obj->zidudiOrder->active);
    EXPECT_EQ(g.obj->lastTrigger, "WaitGreen");

    // The click only gives Zidudi the task; the guest's state changes once the stand has been
    // served, so the test runs on until then.
    GameEvents<Events::EntityClickedEvent>::Fire(Events::EntityClickedEvent(&stand()));
    ASSERT_TRUE(RunUntilIn<GoingToTransportLeavePointState>(0));
    // The tick of the call is kept because the guest's leaving is counted from it.
    const int32_t called = game->ticks();
    EXPECT_EQ(game->values.coins, TaxiPrice());
    EXPECT_EQ(game->values.likes, 1);
    const auto& ticked = player().Guests();
    // The guest is already off the player's list although its own state doesn't count as leaving
    // yet.
    EXPECT_TRUE(std::none_of(ticked.begin(), ticked.end(), [&](const auto& other) { return other->Is(&g); }));
    EXPECT_FALSE(g.isLeavingOrPlanFinishedState());
    EXPECT_TRUE(game->guests.GetGuestQueue(QueueOrderType::llTaxi).actionQueue.empty());

    // The taxi comes along the street and stops in front of the first spot.
    auto& taxi = *roZaze().taxi;
    // The controller of the guest now walking to the spot. Its view becomes empty when the taxi
    // picks it up, which is the sign waited for below.
    const auto wanderer = game->guests.wanderers.back();
    const Platform::Vector3 spot = roZaze().guestTransportLeavePoint->position();
    ASSERT_TRUE(RunUntil([&] { return !taxi.cars.empty(); }));
    // Kept as a reference, since it must read false once the car has driven off and been
    // destroyed.
    Platform::Ref<World::Hotel::Transport::CarObj> car = taxi.cars.front();
    EXPECT_EQ(car->transform().parent(), roZaze().taxiContainer.Get());
    EXPECT_FLOAT_EQ(car->transform().position().y, roZaze().taxiCarStartPoint->position().y);
    ASSERT_TRUE(RunUntil([&] { return !wanderer->guest; }));
    EXPECT_NEAR(car->transform().position().x, spot.x, 0.15f);
    // The next taxi may come as soon as the guest is picked up, while this car still exists.
    EXPECT_TRUE(taxi.canSpawnTaxi);
    ASSERT_TRUE(RunUntil([&] { return !car; }));
    EXPECT_TRUE(taxi.cars.empty());

    // It counts as gone 50 ticks after the call.
    ASSERT_TRUE(RunToTick(called + GoingToTransportLeavePointState::leaveTicks));
    pump.Frames(1);
    EXPECT_EQ(StateName(0), "WanderingState");
    EXPECT_EQ(left, 1);
}

TEST_F(TaxiTest, ATapOnAGuestWaitingAtTheStandSendsZidudiToCallItsTaxi) {
    StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
    WaitAtStand(0);
    GameEvents<Events::GuestOrderClickedEvent>::Fire(Events::GuestOrderClickedEvent(&guest(0)));
    // No frame has run since the click, so the step must already be under way when the event
    // returns.
    const auto* step = dynamic_cast<const Model::Game::Queue::ZidudiEntityStep*>(game->zidudiQueue->executingStep());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->entityId, EntityId::llTaxiStand);
    ASSERT_TRUE(RunUntilIn<GoingToTransportLeavePointState>(0));
    EXPECT_EQ(game->values.coins, TaxiPrice());
}

// The taxi pays its price whatever the timer shows; the like only while green.
TEST_F(TaxiTest, TheTaxiCallPaysThePriceAndALikeOnlyOnGreen) {
    struct Case {
        const char* name;
        GuestTimerState timer;
        std::optional<GuestTimerState> fixed;
        bool likes;
        bool like;
    } cases[] = {
        {"green", GuestTimerState::green, std::nullopt, true, true},
        {"yellow", GuestTimerState::yellow, std::nullopt, true, false},
        {"red", GuestTimerState::red, std::nullopt, true, false},
        {"green without likes", GuestTimerState::green, std::nullopt, false, false},
        {"red, fixed green", GuestTimerState::red, GuestTimerState::green, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the level starts, so that the case runs with it from the beginning.
        meta->likesValue = c.likes;
        StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
        WaitAtStand(0);
        // A fixed state overrides what the timer says: in the last case the timer stands in red,
        // yet the call earns the like of a green one.
        game->guests.infiniteState = c.fixed;
        TimerAt(guest(0), c.timer);
        // The stand is asked directly, without Zidudi's walk, so the timer can't move on to
        // another colour before the call.
        ASSERT_EQ(stand().PreInteract(), EntityPreInteractResult::ok);
        stand().PostInteract();
        EXPECT_EQ(game->values.coins, TaxiPrice());
        EXPECT_EQ(game->values.likes, c.like ? 1 : 0);
        EXPECT_EQ(StateName(0), "GoingToTransportLeavePointState");
        // The guest leaves the stand's queue with the call, so a second call straight after finds
        // nobody and can't be paid twice.
        EXPECT_EQ(stand().PreInteract(), EntityPreInteractResult::noGuest);
        // Each case starts a level of its own, so coins and likes begin again at zero. The old one
        // must be gone first, and a frame runs before the next is built.
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        pump.Frames(1);
    }
}

TEST_F(TaxiTest, AGuestLeftWaitingAtTheStandLeavesAngryOnFoot) {
    StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
    // The guest isn't at the stand yet, so there is nobody to call a taxi for.
    EXPECT_EQ(stand().PreInteract(), EntityPreInteractResult::noGuest);
    WaitAtStand(0);
    GuestCtl& g = guest(0);
    const auto& timer = *g.timer();
    EXPECT_EQ(timer.failTime - timer.startTime, game->cs->timings().taxi().green + 80 + 50);
    // One tick before the end the guest must still be waiting, which pins the failure to failTime
    // itself.
    ASSERT_TRUE(RunUntil([&] { return game->ticks() >= timer.failTime - 1; }));
    EXPECT_EQ(StateName(0), "AtTaxiStandState");
    ASSERT_TRUE(RunUntilIn<PreLeaveHotelState>(0));
    // The lost guest counts as expired, not as banished.
    EXPECT_EQ(game->values.noExpireFails, 1);
    EXPECT_EQ(game->values.noBanishFails, 0);
    EXPECT_EQ(g.obj->lastTrigger, "WaitGrey");
    ASSERT_TRUE(RunUntilIn<WanderingState>(0));
    const auto& view = game->guests.wanderers.back()->guest;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->lastTrigger, "WalkAngry");
    // No waiting spot was taken, so no taxi comes for a guest that left on foot.
    EXPECT_TRUE(roZaze().taxi->leavePositions.empty());
}

TEST_F(TaxiTest, InTheFixedTimerStateTheGuestWaitsAtTheStandForever) {
    StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
    // Fixed before the guest reaches the stand, so that its whole wait is spent in this state.
    game->guests.infiniteState = GuestTimerState::yellow;
    WaitAtStand(0);
    const int32_t failTime = guest(0).timer()->failTime;
    // The timer still has a fail time, but passing it by 20 ticks must neither send the guest away
    // nor count as a failure.
    ASSERT_TRUE(RunToTick(failTime + 20));
    EXPECT_EQ(StateName(0), "AtTaxiStandState");
    EXPECT_EQ(guest(0).obj->lastTrigger, "WaitYellow");
    EXPECT_EQ(game->values.noExpireFails, 0);
}

// A taxi guest takes the taxi also after failing at the check-out, angry.
TEST_F(TaxiTest, ATaxiGuestThatFailsAtTheCheckOutStillGoesToTheStand) {
    StartGuests({TaxiPlan(1, 0), GuestPlanOf(2, 5000)});
    ASSERT_TRUE(RunUntilIn<MoveToCheckInState>(0));
    GuestCtl& g = guest(0);
    g.AdmCheckoutWithSmile();
    EXPECT_EQ(StateName(0), "CheckingOutState");
    EXPECT_TRUE(g.giveSmile());
    ASSERT_TRUE(RunUntilIn<ReceptionCheckOutState>(0));
    // A start 1000 ticks ago puts the reception timer past its end, so the guest fails without the
    // test waiting for it.
    g.SetTimer(game->ticks() - 1000, game->cs->timings().reception());
    ASSERT_TRUE(RunUntilIn<GoingToTaxiStandState>(0));
    // The failure shows in the mood and in the fail count, while the way to the stand stays the
    // same.
    EXPECT_EQ(dynamic_cast<const GoingToTaxiStandState&>(*g.state()).mood, GuestMoveMood::angry);
    EXPECT_EQ(game->values.noExpireFails, 1);
    ASSERT_TRUE(RunUntilIn<AtTaxiStandState>(0));
}

// Three guests in turn take the spots 0, 1 and 2 units from the leave point; the
// taxis come one after another, each half a second after the previous pick-up,
// and a guest arriving after the first pick-up takes the first spot again.
TEST_F(TaxiTest, TaxisFetchTheWaitingGuestsOneAfterAnotherInTheirOrder) {
    StartGuests({GuestPlanOf(1, 5000)});
    // A finer step than the fixture's, as times and positions are checked to 0.05 below.
    pump.SetStep(0.02f);
    auto& taxi = *roZaze().taxi;
    const Platform::Vector3 leave = roZaze().guestTransportLeavePoint->position();
    std::vector<std::shared_ptr<Model::Game::WanderingGuestCtl>> waiting;
    // Puts a guest near the leave point, sends it off by taxi and returns the first point of its
    // path, which is the spot it was given. The controllers are kept in waiting in their order of
    // arrival.
    const auto arrive = [&] {
        auto* object = Platform::GameObject::Create("Guest", &game->hotel->transform());
        object->transform().SetPosition(leave + Platform::Vector3{0, 0.5f, 0});
        auto* view = object->AddComponent<World::Hotel::Characters::GuestObj>();
        view->Init({}, 3.0f);
        auto wanderer = std::make_shared<Model::Game::WanderingGuestCtl>(game->hotel.Get(), view, nullptr, 5.0f);
        wanderer->LeaveHotelByTaxi();
        waiting.push_back(wanderer);
        return waiting.back()->guest->path->path.front();
    };
    for (int i = 0; i < 3; ++i) {
        const Platform::Vector3 step{float(i), 0, 0};
        EXPECT_EQ(arrive(), leave + step) << i;
    }

    std::vector<Platform::Ref<World::Hotel::Transport::CarObj>> spawned;
    std::vector<float> spawnedAt, pickedAt, stopX;
    float now = 0;
    // At 0.02 s a frame the loop gives up after 40 s, so a taxi that never comes fails the size
    // checks instead of hanging the test.
    for (int frame = 0; frame < 2000 && pickedAt.size() < 4; ++frame) {
        pump.Frames(1);
        now += pump.step();
        for (const auto& car : taxi.cars) {
            if (car && std::find(spawned.begin(), spawned.end(), car) == spawned.end()) {
                spawned.push_back(car);
                spawnedAt.push_back(now);
            }
        }
        // The number picked up so far is also the index of the next guest in turn, so a guest
        // fetched out of order would not be recorded in its place.
        const size_t k = pickedAt.size();
        if (k < waiting.size() && !waiting[k]->guest) {
            pickedAt.push_back(now);
            // Without a car for this guest, -100 is noted, a position that can't pass the
            // comparison with the spots.
            stopX.push_back(k < spawned.size() && spawned[k] ? spawned[k]->transform().position().x : -100.0f);
            if (k == 0) {
                EXPECT_EQ(arrive(), leave);  // the first spot is free again
            }
        }
    }
    ASSERT_EQ(pickedAt.size(), 4u);
    ASSERT_EQ(spawned.size(), 4u);
    for (size_t k = 1; k < 4; ++k) {
        // The first taxi has no pick-up before it, so the delays are checked from the second on.
        EXPECT_NEAR(spawnedAt[k] - pickedAt[k - 1], Model::Game::Transport::TaxiCtl::nextTaxiDelay, 0.05f) << k;
    }
    // The last 0 is the guest that arrived during the loop and got the spot the first one had
    // left.
    const float spots[] = {0, 1, 2, 0};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(stopX[k], leave.x + spots[k], 0.05f) << k;
}
