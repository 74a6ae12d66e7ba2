/*
 * Runs ContextImpl through its public calls on a small fixture level: reading and updating places,
 * ticking, guest queues, Zev's position and busy time, and deep copies. Places, hands and station
 * states are replaced rather than edited: an update passes the current value to a callback and
 * stores what it returns. Time moves only through NextTick and NextTicks, so tests set up a stay
 * or an order first, stop one tick short of the expected event, then step once. Tests that compare
 * log lines start the capture after the setup, so that just the ticks under test are recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeStations.h"
#include "PlanningFixtures.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/OrderPlaceImpl.h"
#include "level/planning/actions/RoomImpl.h"
#include "level/planning/actions/SleepCapsuleImpl.h"
#include "level/planning/model/HandsImpl.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/guests/Order.h"
#include "platform/Log.h"

using namespace Model::Director;
using PlanningFixtures::At;
using PlanningFixtures::FakeState;
using PlanningFixtures::FakeStation;
using PlanningFixtures::MakeGuest;
using PlanningFixtures::MakeStatic;
using PlanningFixtures::OtherState;
using PlanningFixtures::SmallLevel;

namespace {

// Gives the error's type name and message as one string, so a single comparison checks both. An
// operation that does not throw gives "no failure", which then shows up as a mismatch. Errors not
// derived from GameError pass through and fail the test.
std::string FailureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Core::Utils::GameError& e) {
        return std::string(e.TypeName()) + ": " + e.what();
    }
    return "no failure";
}

// Keeps the order of the places, so comparisons with it check position as well as membership.
std::vector<int32_t> Ids(const auto& places) {
    std::vector<int32_t> ids;
    for (const auto& place : places) ids.push_back(place->id());
    return ids;
}

// The room checked in with a guest who orders nothing and reaches it at the tick.
void CheckIn(MutableContext& ctx, int32_t roomId, int32_t occupiedTime, std::vector<ItemId> orders = {}) {
    // The guest gets the room's id as its own. The callback returns a new place value, and the
    // room changes only because UpdatePlace stores it.
    ctx.UpdatePlace(roomId, [&](const PlacePtr& place) {
        return place->WithCheckingInAndOccupied(MakeGuest(roomId, orders), occupiedTime, std::nullopt);
    });
}

// Regular guests are numbered from 1 and side guests from 100, so a spawned guest's id tells which
// queue it came from. Guests(2, 1) gives 1, 2 and 100.
InitialGuestLists<GuestPtr> Guests(int regular, int side) {
    InitialGuestLists<GuestPtr> lists;
    for (int i = 0; i < regular; ++i) lists.guests.push_back(MakeGuest(i + 1));
    for (int i = 0; i < side; ++i) lists.sideGuests.push_back(MakeGuest(100 + i));
    return lists;
}

}  // namespace

TEST(Context, ANewContextStartsCleanAndIdle) {
    auto values = SmallLevel();
    values.zevStartPos = At(6);
    values.entities = {std::make_shared<const FakeStation>(EntityId::esCoffeeMaker, std::vector<ItemId>{}),
                       std::make_shared<const FakeStation>(EntityId::esLaundry, std::vector<ItemId>{})};
    ContextImpl ctx(MakeStatic(values));

    // The order is rooms, then the order place, then the capsule, not ascending ids. Tests that
    // index places() depend on it: index 3 is place 20 and index 4 is place 10.
    EXPECT_EQ(Ids(ctx.places()), (std::vector<int32_t>{1, 2, 3, 20, 10}));
    EXPECT_NE(std::dynamic_pointer_cast<const RoomImpl>(ctx.places()[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const OrderPlaceImpl>(ctx.places()[3]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const SleepCapsuleImpl>(ctx.places()[4]), nullptr);
    for (const PlacePtr& place : ctx.places()) {
        EXPECT_TRUE(place->isClean());
        // A place holds a reference to its context, and reading a place that belongs to another
        // context is refused, so construction has to bind each one to this object.
        EXPECT_EQ(&place->ctx(), &ctx);
    }
    // Guests cannot check in to order place 20, so it is missing here. The capsule accepts guests
    // but is not a room, so it drops out of the next list.
    EXPECT_EQ(Ids(ctx.checkinablePlaces()), (std::vector<int32_t>{1, 2, 3, 10}));
    EXPECT_EQ(Ids(ctx.rooms()), (std::vector<int32_t>{1, 2, 3}));

    ASSERT_EQ(ctx.entityBehaviourDict().size(), 2u);
    EXPECT_EQ(ctx.entityBehaviourDict()[0].first, EntityId::esCoffeeMaker);
    EXPECT_EQ(ctx.entityBehaviourDict()[1].first, EntityId::esLaundry);

    EXPECT_EQ(ctx.time(), 0);
    EXPECT_EQ(ctx.coins() + ctx.likes() + ctx.smiles(), 0);
    EXPECT_EQ(ctx.hands()->emptyHandsCount(), 2);
    EXPECT_EQ(ctx.zevState(), ZevState::idle);
    EXPECT_EQ(ctx.zevPos(), At(6));
    EXPECT_EQ(ctx.waitForZevAvailable(), 0);
    EXPECT_TRUE(ctx.guestsToSpawn().empty());
    EXPECT_EQ(ctx.lastGuestSpawnTime(), std::nullopt);
    // The rooms part lists just the three rooms. The capsule and the order place do not appear, so
    // a comparison of state strings says nothing about them.
    EXPECT_EQ(ctx.GetStateString(),
              "time:0, bit:0, rooms:[clean, clean, clean], hands:[, ], pos:(6.00, 0.00, 0.00), sg:0, gts:0");
}

TEST(Context, PlacesAreReadAsTheKindAsked) {
    ContextImpl ctx(MakeStatic(), false);
    EXPECT_EQ(ctx.GetRoom(2)->id(), 2);
    EXPECT_EQ(ctx.GetOrderPlace(20)->placeState(), OrderPlaceState::clean);
    // An unknown id and a known id of the wrong kind give different messages, and the update calls
    // fail with the same messages as the reads.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { ctx.GetPlace(99); }, "GameError: No placeId: 99"},
        {[&] { ctx.GetOrderPlace(1); }, "GameError: PlaceId: 1 is not OrderPlace"},
        {[&] { ctx.GetRoom(10); }, "GameError: PlaceId: 10 is not Room"},
        {[&] { ctx.GetRoom(20); }, "GameError: PlaceId: 20 is not Room"},
        {[&] { ctx.UpdateRoom(20, [](const RoomPtr& room) { return room; }); }, "GameError: PlaceId: 20 is not Room"},
        {[&] { ctx.UpdatePlace(99, [](const PlacePtr& place) { return place; }); }, "GameError: No placeId: 99"},
    };
    for (const auto& [read, message] : cases) EXPECT_EQ(FailureOf(read), message);
}

TEST(Context, UpdatesStoreTheNewValueInThePlacesPosition) {
    ContextImpl ctx(MakeStatic(), false);
    // One update goes through the room call and one through the order place call, each on a place
    // in the middle of the list, so an implementation that moved the changed place to the end
    // would show in the ids below.
    ctx.UpdateRoom(2, [](const RoomPtr& room) { return room->WithDirtyNoCheck(); });
    ctx.UpdateOrderPlace(20, [](const OrderPlacePtr& seat) {
        return seat->WithCheckingInAndOccupied(MakeGuest(5, {ItemId::esCoffee}), 0, std::nullopt);
    });
    EXPECT_EQ(Ids(ctx.places()), (std::vector<int32_t>{1, 2, 3, 20, 10}));
    EXPECT_TRUE(ctx.places()[1]->isDirty());
    EXPECT_TRUE(ctx.GetOrderPlace(20)->isOccupied());
    // The first item goes to the left hand, which is why the state string below reads "[esCoffee,
    // ]".
    ctx.UpdateHands([](const HandsPtr& hands) { return hands->WithGrabItem(ItemId::esCoffee); });
    ctx.AddCoins(7);
    ctx.AddLike();
    ctx.AddSmile();
    ctx.zevPos(At(3));
    EXPECT_EQ(ctx.coins(), 7);
    EXPECT_EQ(ctx.likes(), 1);
    EXPECT_EQ(ctx.smiles(), 1);
    EXPECT_EQ(ctx.GetStateString(),
              "time:0, bit:0, rooms:[clean, dirty, clean], hands:[esCoffee, ], pos:(3.00, 0.00, 0.00), sg:0, gts:0");
}

TEST(Context, ZevIsBusyForExactlyTheTicksGiven) {
    ContextImpl ctx(MakeStatic(), false);
    // Both refused calls must leave him idle. A busy state needs at least one tick, as the zero is
    // rejected too.
    EXPECT_EQ(FailureOf([&] { ctx.SetZevBusy(ZevState::idle, 5); }), "ArgumentError: Cannot set idle state");
    EXPECT_EQ(FailureOf([&] { ctx.SetZevBusy(ZevState::run, 0); }), "ArgumentError: zevBusyTime must be > 0, got: 0");
    EXPECT_EQ(ctx.zevState(), ZevState::idle);

    // Zero and negative counts are accepted and move nothing.
    ctx.NextTicks(0);
    ctx.NextTicks(-2);
    EXPECT_EQ(ctx.time(), 0);
    ctx.NextTicks(2);
    EXPECT_EQ(ctx.time(), 2);
    EXPECT_EQ(ctx.zevIdleTime(), 2);

    // Busy time starts at tick 2, so three ticks end it at tick 5. Ticks 3 and 4 are still
    // cleaning, tick 5 turns him idle with the idle time still 2, and tick 6 is the first to raise
    // it, to 3.
    ctx.SetZevBusy(ZevState::cleaning, 3);
    struct Tick {
        ZevState state;
        int32_t idleTime;
    };
    // The tick on which he becomes idle again is not counted as idle.
    const std::vector<Tick> ticks = {{ZevState::cleaning, 2}, {ZevState::cleaning, 2}, {ZevState::idle, 2},
                                     {ZevState::idle, 3}};
    for (const Tick& tick : ticks) {
        ctx.NextTick();
        EXPECT_EQ(ctx.zevState(), tick.state) << ctx.time();
        EXPECT_EQ(ctx.zevIdleTime(), tick.idleTime) << ctx.time();
    }

    ctx.SetZevBusy(ZevState::run, 4);
    ctx.NextTick();
    // A second call while he is still busy replaces the remaining time and does not add to it:
    // three ticks of the run are left, yet the wait becomes 1.
    ctx.SetZevBusy(ZevState::makingSomething, 1);
    EXPECT_EQ(ctx.waitForZevAvailable(), 1);
    ctx.NextTick();
    EXPECT_EQ(ctx.zevState(), ZevState::idle);
}

// Ticks asked for together skip the stretches in which nothing but Zev's time moves:
// they end where the same ticks one by one do, across a busy spell and a stay ending.
TEST(Context, TicksAskedForTogetherEndAsTheSameTicksOneByOne) {
    // From tick 400 the busy spells end at 401, 405 and 440, while the counts stop at 403, 429 and
    // 460. Together they cover stopping within a spell, just before the check-out at 430 and well
    // past it, as well as a spell that outlasts the check-out.
    for (const int32_t busy : {1, 5, 40})
        for (const int32_t count : {3, 29, 60}) {
            SCOPED_TRACE("busy " + std::to_string(busy) + " ticks " + std::to_string(count));
            ContextImpl together(MakeStatic(), false), oneByOne(MakeStatic(), false);
            for (ContextImpl* ctx : {&together, &oneByOne}) {
                CheckIn(*ctx, 1, 130);  // leaves at 430
                ctx->NextTicks(400);
                // Set after the 400 ticks, so that the spell begins at tick 400 and not at the
                // start.
                ctx->SetZevBusy(ZevState::run, busy);
            }
            together.NextTicks(count);
            for (int32_t i = 0; i < count; ++i) oneByOne.NextTick();
            EXPECT_EQ(together.GetStateString(), oneByOne.GetStateString());
            EXPECT_EQ(together.zevState(), oneByOne.zevState());
            EXPECT_EQ(together.waitForZevAvailable(), oneByOne.waitForZevAvailable());
            EXPECT_EQ(together.GetRoom(1)->roomState(), oneByOne.GetRoom(1)->roomState());
        }
}

// Steps to the tick before each check-out and then over it, for a capsule and for a room, whose
// stays differ in length.
TEST(Context, AStayEndsOnItsCheckOutTick) {
    ContextImpl ctx(MakeStatic());
    CheckIn(ctx, 1, 130);  // sleep time 300
    // The capsule is occupied from tick 50 and left at 200, a stay of 150 ticks against the room's
    // 300.
    ctx.UpdatePlace(10, [](const PlacePtr& capsule) {
        return capsule->WithCheckingInAndOccupied(MakeGuest(8), 50, std::nullopt);
    });
    Platform::LogCapture log;

    // Stops at tick 199, the last one on which the capsule is still taken.
    ctx.NextTicks(199);
    EXPECT_TRUE(ctx.GetPlace(10)->isOccupied());
    ctx.NextTick();
    EXPECT_TRUE(ctx.GetPlace(10)->isDirty());
    // From tick 200 this reaches 429, one short of the room's 130 + 300.
    ctx.NextTicks(229);
    EXPECT_TRUE(ctx.GetRoom(1)->isOccupied());
    ctx.NextTick();
    EXPECT_EQ(ctx.time(), 430);
    EXPECT_EQ(ctx.GetRoom(1)->roomState(), RoomState::dirty);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Context: t:200 | CheckOut room: 10",
                                                     "Context: t:430 | CheckOut room: 1"}));
}

// Ticks in which no place can leave or fail skip the places; a change made in such
// a stretch, to the context or to a copy of it, still ends its stay on time.
TEST(Context, AStayBegunWhileTicksPassQuietlyEndsOnItsOwnTick) {
    ContextImpl ctx(MakeStatic());
    CheckIn(ctx, 1, 130);  // leaves at 430
    // Lets a quiet stretch begin with only the room's check-out at 430 ahead. The changes below
    // bring an earlier one, so a next event worked out before them must not be relied on.
    ctx.NextTicks(10);
    // The copy is taken inside the quiet stretch and then gets a stay of its own, so whatever it
    // takes over about that stretch must also give way to the new stay.
    const MutableContextPtr copy = ctx.CloneDeep(true);
    ctx.UpdatePlace(10, [](const PlacePtr& capsule) {
        return capsule->WithCheckingInAndOccupied(MakeGuest(8), 50, std::nullopt);
    });
    // Occupied from tick 20, the copy's capsule is left at 20 + 150 = 170, while the one in ctx is
    // left at 200.
    copy->UpdatePlace(10, [](const PlacePtr& capsule) {
        return capsule->WithCheckingInAndOccupied(MakeGuest(9), 20, std::nullopt);
    });
    Platform::LogCapture log;

    // Both contexts stand at tick 10, so these counts bring ctx to 199 and the copy to 169, each
    // one tick before its own check-out.
    ctx.NextTicks(189);
    copy->NextTicks(159);
    EXPECT_TRUE(ctx.GetPlace(10)->isOccupied());
    EXPECT_TRUE(copy->GetPlace(10)->isOccupied());
    // The capture collects lines from both contexts in the order of the calls. The copy is stepped
    // first, so its line for tick 170 comes before the one for 200.
    copy->NextTick();
    EXPECT_TRUE(copy->GetPlace(10)->isDirty());
    ctx.NextTick();
    EXPECT_TRUE(ctx.GetPlace(10)->isDirty());
    ctx.NextTicks(229);
    EXPECT_TRUE(ctx.GetRoom(1)->isOccupied());
    ctx.NextTick();
    EXPECT_EQ(ctx.GetRoom(1)->roomState(), RoomState::dirty);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Context: t:170 | CheckOut room: 10",
                                                     "Context: t:200 | CheckOut room: 10",
                                                     "Context: t:430 | CheckOut room: 1"}));
}

TEST(Context, AnOrderFailsOnItsFailTickWithoutPay) {
    ContextImpl ctx(MakeStatic());
    CheckIn(ctx, 1, 0, {ItemId::esCoffee, ItemId::esSandwich});
    // Ordering starts at tick 0 for the room and the seat alike, so both orders fail on the same
    // tick.
    ctx.UpdatePlace(1, [](const PlacePtr& room) { return room->WithGuestOrderState(false); });
    ctx.UpdateOrderPlace(20, [](const OrderPlacePtr& seat) {
        return seat->WithCheckingInAndOccupied(MakeGuest(9, {ItemId::esCoffee}), 0, std::nullopt)
            ->WithGuestOrderState(false);
    });
    const GuestTimer roomTimer = ctx.GetPlace(1)->order()->timer();
    // The three durations add up: 110 + 80 + 50 = 240, counted from tick 0.
    EXPECT_EQ(roomTimer.failTime, 240);  // colour 0: 110, 80, 50
    Platform::LogCapture log;

    ctx.NextTicks(239);
    EXPECT_TRUE(ctx.GetPlace(1)->isGuestOrder());
    EXPECT_TRUE(ctx.GetPlace(20)->isGuestOrder());
    ctx.NextTick();
    // One tick before the timer itself stops answering red.
    EXPECT_EQ(roomTimer.GetState(ctx.time()), GuestTimerState::red);
    // A failed order does not send the guest away. The place goes back to occupied, and the
    // failing tick is recorded as the time its last order was completed.
    for (int32_t id : {1, 20}) {
        const PlacePtr place = ctx.GetPlace(id);
        EXPECT_TRUE(place->isOccupied()) << id;
        EXPECT_EQ(place->lastOrderCompleteTime(), 240) << id;
    }
    // The failed coffee is not asked for again; the guest goes on to the sandwich.
    EXPECT_EQ(ctx.GetPlace(1)->guest()->nextOrderItemId(), ItemId::esSandwich);
    EXPECT_EQ(ctx.coins() + ctx.likes() + ctx.smiles(), 0);
    // Both fail on one tick, and the lines follow the order of places(), where 1 comes before 20.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Context: t:240 | Order failed in place: 1",
                                                     "Context: t:240 | Order failed in place: 20"}));
}

TEST(Context, ATickUpdatesStationsInTheirOrderBeforeThePlaces) {
    // The stations share one journal, so the order of its entries is the order in which they were
    // updated.
    const auto journal = std::make_shared<std::vector<std::string>>();
    auto values = SmallLevel();
    values.entities = {
        std::make_shared<const FakeStation>(EntityId::esSandwichMaker, std::vector<ItemId>{}, std::vector<ItemId>{},
                                            journal),
        std::make_shared<const FakeStation>(EntityId::esLaundry, std::vector<ItemId>{}, std::vector<ItemId>{}, journal),
        // The same id again: its state replaces the first one's, in the first one's place.
        std::make_shared<const FakeStation>(EntityId::esSandwichMaker, std::vector<ItemId>{}, std::vector<ItemId>{},
                                            journal, 100),
    };
    ContextImpl ctx(MakeStatic(values), false);
    ASSERT_EQ(ctx.entityBehaviourDict().size(), 2u);
    CheckIn(ctx, 1, 0);
    // A stay from tick 0 ends at 300. Stopping at 299 and clearing the journal leaves only the
    // entries of the deciding tick.
    ctx.NextTicks(299);
    journal->clear();

    ctx.NextTick();
    // The stations saw the room before it was left on this tick.
    EXPECT_EQ(*journal, (std::vector<std::string>{"esSandwichMaker@300:occupied/ot:0/lot:/cot:300",
                                                  "esLaundry@300:occupied/ot:0/lot:/cot:300"}));
    EXPECT_TRUE(ctx.GetPlace(1)->isDirty());
    // The surviving sandwich maker is the second one, which starts at 100 and has counted 300
    // ticks. The laundry started at zero.
    EXPECT_EQ(ctx.GetEntityState<FakeState>(EntityId::esSandwichMaker)->ticks, 400);
    EXPECT_EQ(ctx.GetEntityState<FakeState>(EntityId::esLaundry)->ticks, 300);
}

TEST(Context, StationStatesAreReadAndReplacedById) {
    auto values = SmallLevel();
    values.entities = {std::make_shared<const FakeStation>(EntityId::esLaundry, std::vector<ItemId>{})};
    ContextImpl ctx(MakeStatic(values), false);
    // An update may store a state of another type under the same id. The type is checked when the
    // state is read, not when it is stored.
    ctx.UpdateEntity(EntityId::esLaundry, [](const EntityStatePtr&) { return std::make_shared<const OtherState>(); });
    EXPECT_NE(ctx.GetEntityState<OtherState>(EntityId::esLaundry), nullptr);
    // Asking for the wrong type throws instead of giving null, so callers need not test the result
    // for a mismatch.
    EXPECT_THROW(ctx.GetEntityState<FakeState>(EntityId::esLaundry), Core::Utils::InvalidCastError);
    EXPECT_THROW(ctx.GetEntityState(EntityId::esCoffeeMaker), Core::Utils::KeyNotFoundError);
    // An update of an unknown id throws as well; it does not add a station.
    EXPECT_THROW(ctx.UpdateEntity(EntityId::esCoffeeMaker, [](const EntityStatePtr& s) { return s; }),
                 Core::Utils::KeyNotFoundError);
}

TEST(Context, GuestQueuesAndSpawns) {
    ContextImpl ctx(MakeStatic(), false);  // two guests, one side guest
    // Three guests are offered where the level takes two. The regular list is checked first, so
    // this fails before the side guests matter.
    EXPECT_EQ(FailureOf([&] { ctx.InitGuestsToSpawn(Guests(3, 1)); }),
              "InvalidOperationError: guestsToSpawn.Length != maxGuests");
    // The guests are already in when the side guests do not fit.
    EXPECT_EQ(FailureOf([&] { ctx.InitGuestsToSpawn(Guests(2, 0)); }),
              "InvalidOperationError: sideGuestsToSpawn.Length != sideGuests");
    EXPECT_EQ(ctx.guestsToSpawn().size(), 2u);

    // Replaces the two guests left by the failed call. If it appended to them, four would be
    // waiting and the third spawn below would succeed.
    ctx.InitGuestsToSpawn(Guests(2, 1));
    ctx.NextTicks(12);
    EXPECT_EQ(ctx.SpawnGuestSomewhere()->id(), 1);
    EXPECT_EQ(ctx.lastGuestSpawnTime(), 12);
    EXPECT_EQ(ctx.spawnedGuests(), 1);
    ctx.NextTicks(3);
    // A side guest leaves both the last spawn time and the count of spawned guests alone. Those
    // two follow regular guests only, hence 12 and 1 again.
    EXPECT_EQ(ctx.SpawnSpecialGuestSomewhere()->id(), 100);
    EXPECT_EQ(ctx.lastGuestSpawnTime(), 12);
    EXPECT_EQ(ctx.spawnedGuests(), 1);
    EXPECT_EQ(ctx.SpawnGuestSomewhere()->id(), 2);
    EXPECT_EQ(ctx.lastGuestSpawnTime(), 15);
    EXPECT_EQ(ctx.spawnedGuests(), 2);
    // An empty queue is an error, not a null guest, so callers have to look at the queue before
    // they spawn.
    EXPECT_EQ(FailureOf([&] { ctx.SpawnGuestSomewhere(); }), "InvalidOperationError: No more guests to spawn");
    EXPECT_EQ(FailureOf([&] { ctx.SpawnSpecialGuestSomewhere(); }),
              "InvalidOperationError: No more side guests to spawn");
}

TEST(Context, ZevRunsToTheNearerDeliveryPointAndTheSecondOnATie) {
    ContextImpl ctx(MakeStatic(), false);  // room 3 is served from x 2 and x 4
    // From x 3 both points are one unit away, and the tie goes to the second, x 4.
    ctx.zevPos(At(3));
    EXPECT_EQ(ctx.ZevRunToDeliveryPosAndTime(3), std::make_pair(At(4), 2));
    ctx.zevPos(At(0));
    // Run times are whole ticks and do not grow in strict proportion: one unit takes 2, two units
    // take 3, and the five units from x 9 to x 4 take 7.
    EXPECT_EQ(ctx.ZevRunToDeliveryPosAndTime(3), std::make_pair(At(2), 3));
    EXPECT_EQ(ctx.ZevRunTime(At(8.1f)), 11);
    ctx.zevPos(At(9));
    EXPECT_EQ(ctx.ZevRunToDeliveryPosAndTime(3), std::make_pair(At(4), 7));
}

TEST(Context, ADeepCopySharesNothingThatChanges) {
    auto values = SmallLevel();
    values.entities = {std::make_shared<const FakeStation>(EntityId::esLaundry, std::vector<ItemId>{})};
    ContextImpl ctx(MakeStatic(values), false);
    // Gives each kind of state a value that differs from the start, so that a part left out of the
    // copy can be noticed.
    ctx.InitGuestsToSpawn(Guests(2, 1));
    CheckIn(ctx, 1, 0, {ItemId::esCoffee});
    ctx.AddCoins(5);
    ctx.NextTicks(4);
    ctx.SetZevBusy(ZevState::run, 2);

    const MutableContextPtr copy = ctx.CloneDeep(false);
    const std::string before = ctx.GetStateString();
    EXPECT_EQ(copy->GetStateString(), before);
    EXPECT_EQ(copy->coins(), 5);
    EXPECT_EQ(copy->waitForZevAvailable(), 2);
    EXPECT_EQ(copy->guestsToSpawn().size(), 2u);
    EXPECT_TRUE(copy->sideGuestsToSpawn().empty());  // not copied
    EXPECT_EQ(copy->GetPlace(1)->guest(), ctx.GetPlace(1)->guest());  // guests are shared values
    // Copied places must point at the copy. Places still bound to ctx would be refused on the
    // copy's first read or tick.
    for (const PlacePtr& place : copy->places()) EXPECT_EQ(&place->ctx(), copy.get());

    // From here each part of the copy is changed in turn, and the checks after the ticks look for
    // a trace of it in ctx.
    copy->UpdatePlace(1, [](const PlacePtr& room) { return room->WithGuestOrderState(false); });
    copy->UpdatePlace(2, [](const PlacePtr& room) { return room->WithDirtyNoCheck(); });
    copy->UpdateEntity(EntityId::esLaundry, [](const EntityStatePtr&) { return std::make_shared<const OtherState>(); });
    copy->UpdateHands([](const HandsPtr& hands) { return hands->WithGrabItem(ItemId::esCleaner); });
    copy->AddCoins(10);
    copy->AddLike();
    copy->zevPos(At(9));
    copy->SpawnGuestSomewhere();
    // Takes the copy from tick 4 to 7, past the end of the two busy ticks, while ctx must stay at
    // 4 and running.
    copy->NextTicks(3);

    EXPECT_EQ(ctx.GetStateString(), before);
    EXPECT_EQ(ctx.coins(), 5);
    EXPECT_EQ(ctx.likes(), 0);
    EXPECT_EQ(ctx.time(), 4);
    EXPECT_EQ(ctx.zevState(), ZevState::run);
    EXPECT_EQ(ctx.guestsToSpawn().size(), 2u);
    EXPECT_EQ(ctx.sideGuestsToSpawn().size(), 1u);
    // If the copy's replacement had reached ctx, this typed read would throw a cast error.
    EXPECT_NE(ctx.GetEntityState<FakeState>(EntityId::esLaundry), nullptr);
    EXPECT_TRUE(ctx.GetPlace(1)->isOccupied());

    // And the other way round.
    ctx.NextTick();
    ctx.UpdatePlace(3, [](const PlacePtr& room) { return room->WithDirtyNoCheck(); });
    EXPECT_TRUE(copy->GetPlace(3)->isClean());
    // The copy keeps its own clock: ctx has moved from 4 to 5 by now.
    EXPECT_EQ(copy->time(), 7);
}

TEST(Context, APlaceOfAnotherContextIsRefused) {
    ContextImpl ctx(MakeStatic(), false);
    const MutableContextPtr copy = ctx.CloneDeep(false);
    // Made from a place of ctx, so the new value still refers to ctx, not to the copy.
    const PlacePtr foreign = ctx.GetPlace(2)->WithDirtyNoCheck();
    // Storing the foreign place does not fail. The mismatch is reported by the later reads and by
    // the tick, which is why they are checked one by one.
    copy->UpdatePlace(2, [&](const PlacePtr&) { return foreign; });
    EXPECT_EQ(FailureOf([&] { copy->GetPlace(2); }), "GameError: Context is different for place dirty 2");
    EXPECT_EQ(FailureOf([&] { copy->GetRoom(2); }), "GameError: Context is different for place dirty 2");
    EXPECT_EQ(FailureOf([&] { copy->NextTick(); }), "GameError: Context is different for place dirty 2");
    // A null result, unlike a foreign place, is refused by the update itself.
    EXPECT_THROW(ctx.UpdatePlace(1, [](const PlacePtr&) { return PlacePtr(); }), Core::Utils::NullReferenceError);
}
