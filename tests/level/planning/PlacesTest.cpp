/*
 * Checks the life cycle of the three kinds of place: rooms, sleep capsules and order places for
 * side guests. Each transition returns a new place and leaves the old one unchanged, so a test can
 * keep several stages of one stay side by side. Places read the current tick from the context they
 * belong to, which is why tests move the clock between transitions. The rest covers derived times
 * (next order, check-out), refusals from a wrong state, the state texts and cloning into another
 * context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlanningFixtures.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/OrderPlaceImpl.h"
#include "level/planning/actions/RoomImpl.h"
#include "level/planning/actions/SleepCapsuleImpl.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/guests/Order.h"

using namespace Model::Director;
using PlanningFixtures::MakeGuest;
using PlanningFixtures::MakeStatic;

namespace {

class PlacesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the clock starts at 0 again and no ticks
    // carry over.
    ContextImpl ctx{MakeStatic(), false};

    // Moves the clock forward to the tick.
    void Tick(int32_t time) { ctx.NextTicks(time - ctx.time()); }

    // The ids must match the small level: 1 to 3 are rooms, 10 the capsule and 20 the order place.
    // A place refers to the context it is given, so the context has to outlive it.
    PlacePtr Room(int32_t id = 1) { return std::make_shared<const RoomImpl>(id, ctx); }
    PlacePtr Capsule() { return std::make_shared<const SleepCapsuleImpl>(10, ctx); }
    PlacePtr Seat() { return std::make_shared<const OrderPlaceImpl>(20, ctx); }

    // Returns the message of a refused transition. Only InvalidOperationError is caught, so
    // another kind of exception fails the test instead of being compared as a text.
    static std::string FailureOf(const std::function<void()>& transition) {
        try {
            transition();
        } catch (const Core::Utils::InvalidOperationError& e) {
            return e.what();
        }
        return "no failure";
    }
};

const std::vector<ItemId> twoOrders = {ItemId::esCoffee, ItemId::esSandwich};

}  // namespace

TEST_F(PlacesTest, ARoomGuestMayOrderFiveTicksAfterReachingTheRoom) {
    const PlacePtr room = Room()->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 130, std::nullopt);
    EXPECT_TRUE(room->isOccupied());
    EXPECT_TRUE(room->hasGuest());
    EXPECT_EQ(room->checkOutTime(), std::nullopt);
    EXPECT_EQ(room->newOrderEarliestTime(), 135);

    struct Step {
        int32_t tick;
        int32_t cooldown;
        bool canOrder;
    };
    // The room is reached at 130 and the guest may order from 130 + 5 = 135. The same place object
    // answers differently as the clock moves, and past 135 the cooldown stays at 0 instead of
    // turning negative.
    for (const Step& step : std::vector<Step>{{130, 5, false}, {134, 1, false}, {135, 0, true}, {140, 0, true}}) {
        Tick(step.tick);
        EXPECT_EQ(room->cooldownBeforeNewOrder(), step.cooldown) << step.tick;
        EXPECT_EQ(room->canGuestOrderNow(), step.canOrder) << step.tick;
    }
}

TEST_F(PlacesTest, WhenARoomGuestMayOrderAgain) {
    struct Case {
        const char* name;
        std::optional<int32_t> luggageDropTime, occupiedTime, lastOrderCompleteTime;
        std::optional<int32_t> expected;
    };
    // The three times stand in the order luggage drop, room reached, last order. A last order
    // gives max(last order, room reached) + 20, so 200 gives 220, and 100 is lifted to 130 and
    // gives 150. A luggage drop time counts as it is, without a delay. Otherwise it is the time
    // the room was reached plus 5.
    const std::vector<Case> cases = {
        {"after reaching the room", std::nullopt, 130, std::nullopt, 135},
        {"luggage on the rack, before reaching the room", 120, 140, std::nullopt, 120},
        {"after the last order", std::nullopt, 130, 200, 220},
        {"a last order before reaching the room counts from the room", std::nullopt, 130, 100, 150},
        {"no times", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Uses the full constructor to set the times directly, including mixes such as a last
        // order earlier than the arrival.
        const RoomImpl room(1, ctx, RoomState::occupied, MakeGuest(1, twoOrders), nullptr, c.luggageDropTime,
                            c.occupiedTime, c.lastOrderCompleteTime, std::nullopt);
        EXPECT_EQ(room.newOrderEarliestTime(), c.expected) << c.name;
    }
    // While an order is open there is no next order time. The cooldown is then empty too, not 0,
    // so callers must not read a missing cooldown as "may order now".
    const RoomImpl ordering(1, ctx, RoomState::guestOrder, MakeGuest(1, twoOrders), nullptr, std::nullopt, 130, 200);
    EXPECT_EQ(ordering.newOrderEarliestTime(), std::nullopt);
    EXPECT_EQ(ordering.cooldownBeforeNewOrder(), std::nullopt);
    EXPECT_FALSE(ordering.canGuestOrderNow());
}

TEST_F(PlacesTest, ARoomOrderStartsTheRoomColoursTimerAndUsesTheGuestsNextItem) {
    // The order timer starts at the current tick, hence the 150 in the expected timer.
    Tick(150);
    const PlacePtr occupied = Room(2)->WithCheckingInAndOccupied(MakeGuest(4, twoOrders), 130, 125);
    // The argument marks the order as unwanted; the flag ends up in the order itself.
    const PlacePtr ordering = occupied->WithGuestOrderState(true);

    EXPECT_TRUE(ordering->isGuestOrder());
    EXPECT_EQ(ordering->order()->itemId(), ItemId::esCoffee);
    EXPECT_TRUE(ordering->order()->unwanted());
    // Room 2 has colour 1, whose kind adds a patience of 10.
    EXPECT_EQ(ordering->order()->timer(), GuestTimer(150, GuestTimerDurations(120, 80, 50)));
    EXPECT_EQ(ordering->guest()->id(), 4);
    // Opening the order uses up the guest's first item: the new place holds a guest with the same
    // id whose next item is the sandwich.
    EXPECT_EQ(ordering->guest()->nextOrderItemId(), ItemId::esSandwich);
    // The drop time is cleared once an order opens. If it stayed, the next order time would keep
    // pointing at the luggage.
    EXPECT_EQ(ordering->luggageDropTime(), std::nullopt);
    EXPECT_EQ(ordering->occupiedTime(), 130);
    EXPECT_EQ(ordering->checkOutTime(), std::nullopt);
    // The place it came from is unchanged.
    EXPECT_EQ(occupied->guest()->nextOrderItemId(), ItemId::esCoffee);
    EXPECT_EQ(occupied->luggageDropTime(), 125);
}

TEST_F(PlacesTest, WhenARoomGuestChecksOut) {
    // Sleep time 300, check-out 10 ticks after the last order.
    EXPECT_EQ(Room()->WithCheckingInAndOccupied(MakeGuest(1), 130, std::nullopt)->checkOutTime(), 430);

    struct Case {
        const char* name;
        std::vector<ItemId> orders;
        std::optional<int32_t> checkOutTime;
    };
    // The order is served at 300. With an item still to come no check-out is set; a normal last
    // order gives 300 + 10 = 310; a last order for luggage starts the full sleep time there, 300 +
    // 300 = 600.
    const std::vector<Case> cases = {
        {"another order to come", twoOrders, std::nullopt},
        {"the last order", {ItemId::esCoffee}, 310},
        {"the last order was the luggage", {ItemId::guestBagGeneric}, 600},
    };
    for (const Case& c : cases) {
        // Each case needs a clock that starts at 0, as the shared one cannot be turned back.
        ContextImpl local(MakeStatic(), false);
        const PlacePtr ordering = std::make_shared<const RoomImpl>(1, local)
                                      ->WithCheckingInAndOccupied(MakeGuest(1, c.orders), 0, std::nullopt)
                                      ->WithGuestOrderState(false);
        local.NextTicks(300);
        const PlacePtr served = ordering->WithOccupiedAfterOrder();
        EXPECT_TRUE(served->isOccupied()) << c.name;
        EXPECT_EQ(served->order(), nullptr) << c.name;
        EXPECT_EQ(served->lastOrderCompleteTime(), 300) << c.name;
        EXPECT_EQ(served->checkOutTime(), c.checkOutTime) << c.name;
    }
}

// Turning dirty ends the stay as a whole: the guest and the times go together, so nothing of the
// old guest reaches the next one.
TEST_F(PlacesTest, ARoomIsLeftDirtyAndCleanedEmpty) {
    const PlacePtr occupied = Room()->WithCheckingInAndOccupied(MakeGuest(1), 130, 120);
    const PlacePtr dirty = occupied->WithDirty();
    EXPECT_TRUE(dirty->isDirty());
    EXPECT_FALSE(dirty->hasGuest());
    EXPECT_EQ(dirty->guest(), nullptr);
    EXPECT_EQ(dirty->occupiedTime(), std::nullopt);
    EXPECT_EQ(dirty->checkOutTime(), std::nullopt);
    EXPECT_EQ(dirty->luggageDropTime(), std::nullopt);
    EXPECT_TRUE(dirty->WithClean()->isClean());
    // Without the check, from any state.
    EXPECT_TRUE(Room()->WithDirtyNoCheck()->isDirty());
}

// The capsule guest leaves at 50 + 150 = 200, where a room guest would get 300 ticks of sleep.
// Both the guest's orders and the luggage time of 40 are ignored.
TEST_F(PlacesTest, ACapsuleGuestSleepsAFixedTimeAndNeverOrders) {
    const PlacePtr occupied = Capsule()->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 50, 40);
    EXPECT_TRUE(occupied->isOccupied());
    EXPECT_TRUE(occupied->hasGuest());
    EXPECT_EQ(occupied->checkOutTime(), 200);
    EXPECT_EQ(occupied->luggageDropTime(), std::nullopt);
    EXPECT_EQ(occupied->newOrderEarliestTime(), std::nullopt);
    EXPECT_FALSE(occupied->canGuestOrderNow());
    const PlacePtr dirty = occupied->WithDirty();
    EXPECT_TRUE(dirty->isDirty());
    EXPECT_EQ(dirty->guest(), nullptr);
    EXPECT_TRUE(dirty->WithClean()->isClean());
}

// A seat follows the room's delays, 10 + 5 = 15 for the first order and 60 + 20 = 80 for the next,
// but drops the luggage time it is given.
TEST_F(PlacesTest, ASideGuestOrdersAtItsSeatWithThePlaceTimer) {
    const PlacePtr seated = Seat()->WithCheckingInAndOccupied(MakeGuest(9, twoOrders), 10, 5);
    EXPECT_EQ(seated->newOrderEarliestTime(), 15);
    EXPECT_EQ(seated->luggageDropTime(), std::nullopt);
    Tick(40);
    const PlacePtr ordering = seated->WithGuestOrderState(false);
    EXPECT_EQ(ordering->order()->timer(), GuestTimer(40, GuestTimerDurations(110, 80, 50)));
    EXPECT_EQ(ordering->guest()->nextOrderItemId(), ItemId::esSandwich);
    Tick(60);
    const PlacePtr served = ordering->WithOccupiedAfterOrder();
    EXPECT_EQ(served->lastOrderCompleteTime(), 60);
    EXPECT_EQ(served->occupiedTime(), 10);
    EXPECT_EQ(served->checkOutTime(), std::nullopt);
    EXPECT_EQ(served->newOrderEarliestTime(), 80);
}

TEST_F(PlacesTest, TransitionsFromTheWrongStateFail) {
    const PlacePtr room = Room();
    const PlacePtr occupiedRoom = room->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 0, std::nullopt);
    const PlacePtr emptyGuestRoom = room->WithCheckingInAndOccupied(MakeGuest(2), 0, std::nullopt);
    // Built with the constructor, because checking in always passes a guest along.
    const PlacePtr noGuestRoom = std::make_shared<const RoomImpl>(1, ctx, RoomState::occupied);
    const PlacePtr capsule = Capsule();
    const PlacePtr occupiedCapsule = capsule->WithCheckingInAndOccupied(MakeGuest(1), 0, std::nullopt);
    const PlacePtr seat = Seat();
    const PlacePtr occupiedSeat = seat->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 0, std::nullopt);
    const PlacePtr emptyGuestSeat = seat->WithCheckingInAndOccupied(MakeGuest(2), 0, std::nullopt);
    // The general text for operations that a capsule or an order place does not offer, as opposed
    // to the messages that name the state.
    const std::string unsupported = "Operation is not valid due to the current state of the object.";

    struct Case {
        std::function<void()> transition;
        std::string message;
    };
    // A clean room made without a guest still reports its state, which shows that the state is
    // checked before the guest. The lambdas refer to the places above and run in the loop below,
    // while those are still alive.
    const std::vector<Case> cases = {
        {[&] { room->WithClean(); }, "Cannot set to clean room while in clean state"},
        {[&] { room->WithDirty(); }, "Cannot set to dirty room while in clean state"},
        {[&] { room->WithGuestOrderState(false); }, "Cannot set to guestOrder room while in clean state"},
        {[&] { room->WithOccupiedAfterOrder(); }, "Cannot set to occupied room while in clean state"},
        {[&] { occupiedRoom->WithCheckingInAndOccupied(MakeGuest(3), 0, std::nullopt); },
         "Cannot set to occupied room while in occupied state"},
        {[&] { emptyGuestRoom->WithGuestOrderState(true); }, "Guest has no orders"},
        {[&] { noGuestRoom->WithGuestOrderState(true); }, "Guest is null in room"},
        {[&] { capsule->WithDirty(); }, "Cannot set to dirty capsule while in clean state"},
        {[&] { occupiedCapsule->WithClean(); }, "Cannot set to clean capsule while in occupied state"},
        {[&] { occupiedCapsule->WithCheckingInAndOccupied(MakeGuest(3), 0, std::nullopt); },
         "Cannot set to occupied capsule while in occupied state"},
        {[&] { occupiedCapsule->WithGuestOrderState(false); }, unsupported},
        {[&] { occupiedCapsule->WithOccupiedAfterOrder(); }, unsupported},
        {[&] { occupiedSeat->WithCheckingInAndOccupied(MakeGuest(3), 0, std::nullopt); },
         "Cannot set to occupied place while in occupied state"},
        {[&] { seat->WithGuestOrderState(false); }, "Cannot set to guestOrder place while in clean state"},
        {[&] { seat->WithOccupiedAfterOrder(); }, "Cannot set to occupied place while in clean state"},
        {[&] { emptyGuestSeat->WithGuestOrderState(false); }, "Guest has no orders"},
        {[&] { occupiedSeat->WithDirty(); }, unsupported},
        {[&] { occupiedSeat->WithDirtyNoCheck(); }, unsupported},
        {[&] { occupiedSeat->WithClean(); }, unsupported},
    };
    // Several cases share a message, so the index tells which one failed.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(FailureOf(cases[i].transition), cases[i].message) << i;
}

TEST_F(PlacesTest, StateTexts) {
    Tick(150);
    const PlacePtr occupiedRoom = Room()->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 130, std::nullopt);
    const PlacePtr leavingRoom = Room()->WithCheckingInAndOccupied(MakeGuest(1), 130, std::nullopt);
    const PlacePtr seat = Seat()->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 10, std::nullopt);
    // In these texts ot is the time the place was occupied, lot the last order time and cot the
    // check-out time. A missing time leaves nothing after the colon. A guest without orders gets
    // 130 + 300 = 430, and an order place ends in a bare "cot".
    const std::vector<std::pair<PlacePtr, std::string>> cases = {
        {Room(), "clean"},
        {occupiedRoom, "occupied/ot:130/lot:/cot:"},
        {leavingRoom, "occupied/ot:130/lot:/cot:430"},
        {occupiedRoom->WithGuestOrderState(false), "guestOrder/Order[esCoffee,150]/ot:130/lot:"},
        {occupiedRoom->WithGuestOrderState(true), "guestOrder/Order[esCoffee,150,unwanted]/ot:130/lot:"},
        {occupiedRoom->WithDirty(), "dirty"},
        {seat, "occupied/ot:10/lot:/cot"},
        {seat->WithGuestOrderState(false)->WithOccupiedAfterOrder(), "occupied/ot:10/lot:150/cot"},
        {Capsule()->WithCheckingInAndOccupied(MakeGuest(1), 50, std::nullopt), "occupied/ot:50/cot:200"},
        {Capsule()->WithDirtyNoCheck(), "dirty"},
    };
    for (const auto& [place, text] : cases) EXPECT_EQ(place->GetStateString(), text);
}

TEST_F(PlacesTest, ACloneKeepsEveryFieldAndBelongsToTheOtherContext) {
    // This context stays at tick 0 while the other moves to 150. Equal state texts therefore show
    // that times are carried over and not worked out again from the clock.
    ContextImpl other(MakeStatic(), false);
    Tick(150);
    const PlacePtr ordering = Room(2)->WithCheckingInAndOccupied(MakeGuest(1, twoOrders), 130, 120)->WithGuestOrderState(false);
    const PlacePtr clone = ordering->Clone(other);
    ASSERT_NE(std::dynamic_pointer_cast<const RoomImpl>(clone), nullptr);
    EXPECT_EQ(&clone->ctx(), &other);
    EXPECT_EQ(&ordering->ctx(), &ctx);
    EXPECT_EQ(clone->GetStateString(), ordering->GetStateString());
    // Guest and order are shared pointers, so this compares identity: the clone shares both
    // objects with the original instead of copying them.
    EXPECT_EQ(clone->guest(), ordering->guest());
    EXPECT_EQ(clone->order(), ordering->order());

    const PlacePtr capsule = Capsule()->WithCheckingInAndOccupied(MakeGuest(2), 50, std::nullopt)->Clone(other);
    ASSERT_NE(std::dynamic_pointer_cast<const SleepCapsuleImpl>(capsule), nullptr);
    EXPECT_EQ(capsule->checkOutTime(), 200);
    EXPECT_EQ(&capsule->ctx(), &other);

    const PlacePtr seat = Seat()->WithCheckingInAndOccupied(MakeGuest(3), 7, std::nullopt)->Clone(other);
    ASSERT_NE(std::dynamic_pointer_cast<const OrderPlaceImpl>(seat), nullptr);
    EXPECT_EQ(seat->occupiedTime(), 7);
    EXPECT_EQ(&seat->ctx(), &other);
}
