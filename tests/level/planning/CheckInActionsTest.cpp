#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionFixtures.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/actions/CheckInAction.h"
#include "level/planning/actions/DoubleCheckInAction.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/special/LuggageRackState.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/timings/Timings.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using ActionFixtures::At;
using ActionFixtures::Play;
using Model::Director::Scenario::GuestSpecialOrder;
using PlanningFixtures::MakeGuest;

namespace {

const std::vector<ItemId> oneCoffee = {ItemId::esCoffee};

std::vector<GuestPtr> Guests(std::optional<GuestSpecialOrder> first = std::nullopt) {
    return {MakeGuest(1, oneCoffee, first), MakeGuest(2, oneCoffee)};
}

void MakeDirty(Play& play, int32_t placeId) {
    play.ctx->UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithDirtyNoCheck(); });
}

std::string FailureOf(const Core::Utils::Either<std::string, ActResult>& outcome) {
    return outcome.IsLeft() ? outcome.left : "succeeded";
}

}  // namespace

TEST(CheckInActionsTest, AGuestGoesStraightIntoACleanRoomAndPays) {
    Play play(ActionFixtures::ActionLevel(), Guests());
    play.TickTo(100);
    auto player = play.Player();
    CheckInAction action(1, false);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight()) << FailureOf(outcome);
    EXPECT_EQ(outcome.right.zevIdleTime, 0);
    EXPECT_EQ(action.guestId, 1);
    EXPECT_EQ(action.checkInStart, 0);
    EXPECT_FALSE(action.placeWasDirty);
    EXPECT_EQ(action.ToString(), "CheckInAction(id:1, r:1)");
    // From the reception at x 0 to room 1 at x 1: 4 ticks.
    EXPECT_EQ(play.ctx->GetPlace(1)->occupiedTime(), 104);
    EXPECT_EQ(play.ctx->time(), 100);
    EXPECT_EQ(play.ctx->coins(), play.cs->GetCheckInPlusCheckOutCoins(1, GuestTimerState::green, true));
    EXPECT_EQ(play.ctx->likes(), 1);
    EXPECT_EQ(play.ctx->smiles(), 1);
    // Room 3 of colour 0 is still free; the capsule's colour has no room at all.
    EXPECT_EQ(action.busyRoomColors, std::vector<int32_t>{2});
}

TEST(CheckInActionsTest, ZevWaitsForTheCheckOutThenCleansTheRoom) {
    Play play(ActionFixtures::ActionLevel(), Guests());
    // A guest with nothing to order sleeps 300 ticks: out at 140.
    play.Seat(1, MakeGuest(9), -160);
    play.TickTo(100);
    auto player = play.Player();
    CheckInAction action(1, false);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight()) << FailureOf(outcome);
    EXPECT_EQ(outcome.right.zevIdleTime, 40);
    EXPECT_TRUE(action.placeWasDirty);
    ASSERT_TRUE(action.actions->grabCleanerActions);
    EXPECT_EQ(action.actions->grabCleanerActions->zevActions,
              (std::vector<std::pair<int32_t, EntityId>>{{40, EntityId::esLaundry}}));
    // To the laundry at x 8 (10 ticks), back to room 1 at x 1 (9), cleaning 30.
    EXPECT_EQ(action.actions->cleanRoomStart, 50);
    EXPECT_EQ(action.checkInStart, 40 + 10 + 9 + 30);
    EXPECT_FALSE(play.ctx->hands()->Has(ItemId::esCleaner));
    EXPECT_EQ(action.guestId, 1);
}

TEST(CheckInActionsTest, APlaceThatIsNotLeftSoonIsNotReady) {
    Play play(ActionFixtures::ActionLevel(), Guests());
    play.Seat(1, MakeGuest(9, oneCoffee), 10);
    auto player = play.Player();
    CheckInAction single(1, false);
    EXPECT_EQ(FailureOf(single.Execute(player)), "Room is not ready");
    DoubleCheckInAction both(2, 1);
    EXPECT_EQ(FailureOf(both.Execute(player)), "Room is not ready");
    EXPECT_EQ(play.ctx->guestsToSpawn().size(), 2u);
}

TEST(CheckInActionsTest, TwoGuestsInOneGoTheNearerDirtyRoomCleanedFirst) {
    Play play(ActionFixtures::ActionLevel(), Guests());
    MakeDirty(play, 1);
    MakeDirty(play, 3);
    auto player = play.Player();
    // After the laundry at x 8, room 3 is nearer than room 1.
    DoubleCheckInAction action(1, 3);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight()) << FailureOf(outcome);
    EXPECT_TRUE(action.place1WasDirty);
    EXPECT_TRUE(action.place2WasDirty);
    EXPECT_FALSE(action.actions->clean1First);
    // Two cleaners fetched in one run.
    EXPECT_EQ(action.actions->grabCleanerActions->zevActions.size(), 2u);
    EXPECT_EQ(action.guestId1, 1);
    EXPECT_EQ(action.guestId2, 2);
    EXPECT_GE(action.checkInStart2, action.checkInStart1 + play.cs->timings().guestSpawnCooldownMin());
    // The cooldown between the two is Zev's idle time.
    EXPECT_EQ(outcome.right.zevIdleTime, play.cs->timings().guestSpawnCooldownMin());
    EXPECT_EQ(action.ToString(), "DoubleCheckInAction(r1:1, r2:3)");
    EXPECT_TRUE(play.ctx->GetPlace(1)->isOccupied());
    EXPECT_TRUE(play.ctx->GetPlace(3)->isOccupied());
    EXPECT_EQ(play.ctx->likes(), 2);
}

TEST(CheckInActionsTest, GarbageRoomsNeedAFreeHandPerDirtyRoom) {
    Play play(ActionFixtures::GarbageLevel(), Guests());
    MakeDirty(play, 1);
    MakeDirty(play, 2);
    play.Hold(ItemId::esCoffee);
    auto player = play.Player();
    DoubleCheckInAction both(1, 2);
    EXPECT_EQ(FailureOf(both.Execute(player)), "Zev hasn't empty hand(s)");
    play.Hold(ItemId::esSandwich);
    CheckInAction single(1, false);
    EXPECT_EQ(FailureOf(single.Execute(player)), "Zev hasn't empty hand");

    Play free(ActionFixtures::GarbageLevel(), Guests());
    MakeDirty(free, 1);
    auto freePlayer = free.Player();
    CheckInAction action(1, false);
    ASSERT_TRUE(action.Execute(freePlayer).IsRight());
    // The bag is carried off at once: no cleaning time, no fetch.
    EXPECT_TRUE(free.ctx->hands()->Has(ItemId::riGarbageBag));
    EXPECT_FALSE(action.actions->grabCleanerActions);
    EXPECT_EQ(action.actions->cleanRoomStart, 0);
    EXPECT_EQ(action.checkInStart, 2);  // Zev's run to room 1
}

TEST(CheckInActionsTest, ACapsuleGuestPaysNoColourBonus) {
    Play play(ActionFixtures::ActionLevel(), Guests(GuestSpecialOrder::sleepCapsule));
    auto player = play.Player();
    CheckInAction action(10, false);
    ASSERT_TRUE(action.Execute(player).IsRight());
    EXPECT_EQ(action.specialOrder, GuestSpecialOrder::sleepCapsule);
    EXPECT_EQ(play.ctx->coins(), play.cs->GetCheckInPlusCheckOutCoins(10, GuestTimerState::green, false));
}

TEST(CheckInActionsTest, ALuggageGuestLeavesItsBagOnTheRackOnTheWay) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities.push_back(std::make_shared<Entities::LuggageRackEntity>(EntityId::nlLuggageRack, At(-6), std::nullopt));
    v.entityInfo.luggageRackEntityId = EntityId::nlLuggageRack;
    v.entityInfo.luggageUpgradeId = Model::Director::Upgrades::UpgradeId::nlLuggageRack;
    v.coinsForUpgrade[Model::Director::Upgrades::UpgradeId::nlLuggageRack] = 4;
    Play play(v, Guests(GuestSpecialOrder::luggage));
    play.TickTo(50);
    auto player = play.Player();
    CheckInAction action(3, false);
    ASSERT_TRUE(action.Execute(player).IsRight());
    // 20 ticks to the rack at x -6, 3 to drop the bag, 30 on to room 3 at x 3.
    const PlacePtr room = play.ctx->GetPlace(3);
    EXPECT_EQ(room->luggageDropTime(), 70);
    EXPECT_EQ(room->occupiedTime(), 70 + play.cs->timings().dropLuggage() + 30);
    const auto rack = play.ctx->GetEntityState<Entities::LuggageRackState>(EntityId::nlLuggageRack);
    EXPECT_TRUE(rack->IsNextBagForGuest(1));
    EXPECT_EQ(rack->GetNextBagSpawnTime(), 70);
    EXPECT_EQ(play.ctx->coins(), 4 + play.cs->GetCheckInPlusCheckOutCoins(3, GuestTimerState::green, true));
}

namespace {

// Cars stop at x -20 and park at x -25; the valet point is at x -10, Zev takes
// the keys at x -5 and comes back by x -2.
ContextStaticImpl::Values ValetLevel() {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entityInfo.valetParkingPositions = ValetParkingPositions(At(-10), At(-5), At(-2), At(-12), {At(-30), At(-20)},
                                                               {At(-20), At(-25)}, {}, {});
    return v;
}

}  // namespace

TEST(CheckInActionsTest, AValetGuestIsCheckedInOnceZevHasItsKeysAndZevParksTheCar) {
    Play play(ValetLevel(), Guests(GuestSpecialOrder::valetParking));
    auto player = play.Player();
    CheckInAction action(1, false);
    ASSERT_TRUE(action.Execute(player).IsRight());
    const Timings& t = play.cs->timings();
    // 7 ticks to x -5; the guest then walks 34 ticks from x -10 to the desk.
    EXPECT_EQ(action.actions->valetStart, 0);
    EXPECT_EQ(action.checkInStart, 7 + 34);
    EXPECT_EQ(play.ctx->GetPlace(1)->occupiedTime(), 7 + 34 + 4);
    // To the car at x -20 (19 ticks), parking, then from the garage at x -25 to x -2 (29).
    EXPECT_EQ(play.ctx->time(), 7 + 19 + t.valetParkingTime() + 29);
    EXPECT_EQ(play.ctx->zevPos(), At(-2));

    Play two(ValetLevel(), Guests(GuestSpecialOrder::valetParking));
    auto twoPlayer = two.Player();
    DoubleCheckInAction both(1, 2);
    const auto outcome = both.Execute(twoPlayer);
    ASSERT_TRUE(outcome.IsRight());
    // No spawn cooldown after a valet guest.
    EXPECT_EQ(outcome.right.zevIdleTime, 0);

    // A valet guest second is known only from the action's previous execution:
    // the estimate still waits the cooldown, the real run that follows does not.
    const std::vector<GuestPtr> valetSecond{MakeGuest(1, oneCoffee),
                                            MakeGuest(2, oneCoffee, GuestSpecialOrder::valetParking)};
    Play estimate(ValetLevel(), valetSecond);
    Play real(ValetLevel(), valetSecond);
    auto estimatePlayer = estimate.Player();
    auto realPlayer = real.Player();
    DoubleCheckInAction second(1, 2);
    const auto estimated = second.Execute(estimatePlayer);
    ASSERT_TRUE(estimated.IsRight());
    EXPECT_EQ(estimated.right.zevIdleTime, t.guestSpawnCooldownMin());
    EXPECT_EQ(second.specialOrder2, GuestSpecialOrder::valetParking);
    const auto executed = second.Execute(realPlayer);
    ASSERT_TRUE(executed.IsRight());
    EXPECT_EQ(executed.right.zevIdleTime, 0);
}

TEST(CheckInActionsTest, TheWalkToTheReceptionDependsOnTheGuestsKind) {
    ContextStaticImpl::Values v = ValetLevel();
    v.queuePositions[QueueOrderType::bcFireplace] = At(-6);
    Play play(v);
    const Timings& t = play.cs->timings();
    EXPECT_EQ(ActionUtils::GetWalkToCheckInTime(*play.cs, std::nullopt), 50);
    EXPECT_EQ(ActionUtils::GetWalkToCheckInTime(*play.cs, GuestSpecialOrder::taxi), 50);
    // x -15 to the fireplace at x -6 (30 ticks), on to the desk (20), thawing and the pause after.
    EXPECT_EQ(ActionUtils::GetWalkToCheckInTime(*play.cs, GuestSpecialOrder::frozen),
              30 + 20 + t.thawing() + t.avgPauseAfterThawing());
    const std::vector<Platform::Vector3> path{At(-30), At(-20)};
    EXPECT_EQ(ActionUtils::GetWalkToCheckInTime(*play.cs, GuestSpecialOrder::valetParking),
              t.GuestDriveTime(path) + 34 + 34);
}
