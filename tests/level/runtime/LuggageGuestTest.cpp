// Guests with luggage on hotel 7: the bag dropped at the rack, the wait in the room
// without a timer, and Zev's delivery of the bag as the guest's first order.

#include <gtest/gtest.h>

#include <algorithm>

#include "GuestFixture.h"
#include "TriggerRecorder.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/guests/states/LuggageStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZevSteps.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/stations/LuggageRackCtl.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/hotels/HotelObj.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"

using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::Game::Guest;
namespace LevelTriggerIds = Model::Game::LevelTriggerIds;

namespace {

class LuggageGuestTest : public GuestLevelTest {
protected:
    LuggageGuestTest() {
        hotelId = 7;
        levelNum = 14;
    }
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 900;
        meta->likesValue = true;
    }
    static GuestPlanPtr LuggagePlan(int32_t id, Orders orders) {
        return std::make_shared<const GuestPlan>(id, 0, std::move(orders), std::nullopt, GuestSpecialOrder::luggage);
    }
    Model::Game::Entities::LuggageRackCtl& rack() {
        return dynamic_cast<Model::Game::Entities::LuggageRackCtl&>(
            game->GetEntity(*game->cs->entityInfo().luggageRackEntityId));
    }
    int32_t bagCoins() const { return game->cs->GetCoinsForUpgrade(*game->cs->entityInfo().luggageUpgradeId); }
    // The ghost of the bag shown over the room, if any.
    View::SceneUI::LuggageForRoomIcon* Ghost(int32_t placeId) const {
        for (const auto& room : game->hotel->rooms)
            if (room->id() == placeId)
                return room->luggagePoint->gameObject().GetComponentInChildren<View::SceneUI::LuggageForRoomIcon>();
        return nullptr;
    }
    // The guest checked into the level's first room as soon as it waits at the desk.
    Model::Game::Rooms::RoomCtl& CheckIn(GuestCtl& g) {
        const int32_t room = game->rooms.begin()->first;
        EXPECT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
        game->autoplay.AutoPlayCheckInGuest(room);
        return *game->rooms.at(room);
    }
    // Zev, empty-handed at the rack, takes the first bag and brings it to the room.
    void ZevBringsTheBag(int32_t room) {
        game->zev->SetLeftHandItem(std::nullopt);
        game->zev->SetRightHandItem(std::nullopt);
        game->zevQueue->Enqueue(
            std::make_shared<Model::Game::Queue::ZevEntityStep>(*game->cs->entityInfo().luggageRackEntityId, false));
        game->zevQueue->Enqueue(std::make_shared<Model::Game::Queue::OrderDeliveryStep>(room, std::nullopt));
    }
    bool ZevIdle() { return game->zevQueue->queueLength() == 0 && !game->zevQueue->executingStep(); }
};

}  // namespace

TEST_F(LuggageGuestTest, TheGuestDropsItsBagOnceWaitsUntimedAndTheBagIsItsFirstOrder) {
    TriggerRecorder triggers;
    StartGuests({LuggagePlan(1, {{0, ItemId::guestBagGeneric}, {150, ItemId::mbBatido}}), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    auto& room = CheckIn(g);
    ASSERT_EQ(StateName(0), "GoingToLuggageRackCheckInState");
    const auto bag = g.luggageItem();
    ASSERT_TRUE(bag);

    // At the rack: the drop begins once although the guest is ticked through it.
    ASSERT_TRUE(RunUntil([&] { return !rack().bags.empty(); }));
    EXPECT_EQ(rack().bags.front().itemId, *bag);
    EXPECT_EQ(rack().bags.front().guest, &g);
    EXPECT_EQ(room.luggageState(), Model::Game::Rooms::RoomLuggageState::vacant);
    EXPECT_TRUE(room.canDeliverLuggage());
    // The room shows the bag as a ghost, at the tier of the hotel's luggage rack.
    ASSERT_TRUE(RunUntil([&] { return Ghost(room.id()) && Ghost(room.id())->itemSprite->color.a > 0.49f; }, 10));
    EXPECT_EQ(Ghost(room.id())->itemSprite->sprite.rfind("hotels/h07/items/" + Model::Director::ToString(*bag), 0), 0u)
        << Ghost(room.id())->itemSprite->sprite;
    EXPECT_FLOAT_EQ(Ghost(room.id())->itemSprite->color.a, Ghost(room.id())->ghostOpacity);
    ASSERT_TRUE(RunUntilIn<GoingToRoomOrCapsuleState>(0));
    EXPECT_EQ(std::count(g.obj->triggers.begin(), g.obj->triggers.end(), "DropLuggage"), 1);
    EXPECT_EQ(rack().bags.size(), 1u);
    EXPECT_EQ(triggers.Count(LevelTriggerIds::guestLeftLuggage), 1);

    // In the room it waits for the bag without a timer, however long that takes.
    ASSERT_TRUE(RunUntilIn<WaitForLuggageState>(0));
    EXPECT_EQ(g.orderItemId(), bag);
    EXPECT_FALSE(g.timer());
    EXPECT_FALSE(g.hasVisibleTimer());
    EXPECT_TRUE(room.isGuestOrder());
    EXPECT_EQ(g.main.nextOrderIdx, 1);
    const int32_t waitingSince = game->ticks();
    ASSERT_TRUE(RunToTick(waitingSince + 500));
    EXPECT_EQ(StateName(0), "WaitForLuggageState");
    EXPECT_EQ(game->values.noExpireFails, 0);

    const int32_t coins = game->values.coins;
    const int32_t likes = game->values.likes;
    ZevBringsTheBag(room.id());
    ASSERT_TRUE(RunUntil([&] { return ZevIdle(); }));
    EXPECT_EQ(game->values.coins - coins, bagCoins());
    EXPECT_EQ(game->values.likes, likes);  // a bag never earns a like
    EXPECT_TRUE(rack().bags.empty());
    EXPECT_FALSE(game->zev->Has(*bag));
    EXPECT_EQ(room.luggageState(), Model::Game::Rooms::RoomLuggageState::finished);
    EXPECT_TRUE(RunUntil([&] { return Ghost(room.id()) == nullptr; }, 5)) << "the bag is in: the ghost goes";
    EXPECT_FALSE(g.orderItemId());
    const auto received = triggers.Of(LevelTriggerIds::guestReceivedOrder);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].context->itemId, bag);
    EXPECT_EQ(received[0].context->earnedCoins, bagCoins());
    EXPECT_EQ(received[0].context->likesCount, 0);
    // Its planned order follows.
    ASSERT_TRUE(RunUntilIn<OrderingState>(0));
    EXPECT_EQ(g.orderItemId(), ItemId::mbBatido);
}

TEST_F(LuggageGuestTest, ABagBroughtBeforeItsGuestArrivesEndsTheWaitAtOnceAndCountsOnce) {
    StartGuests({LuggagePlan(1, {{0, ItemId::guestBagGeneric}}), GuestPlanOf(2, 5000)});
    GuestCtl& g = guest(0);
    auto& room = CheckIn(g);
    ASSERT_TRUE(RunUntil([&] { return !rack().bags.empty(); }));
    // Zev waits at the rack and is faster than the guest.
    game->zev->obj->transform().SetPosition(game->cs->GetEntity(rack().entityId())->pos());
    const int32_t coins = game->values.coins;
    ZevBringsTheBag(room.id());
    ASSERT_TRUE(RunUntil([&] { return ZevIdle(); }));
    ASSERT_TRUE(Is<GoingToRoomOrCapsuleState>(g.state()));
    EXPECT_TRUE(room.isLuggageDelivered());
    // The bag waits in the room for its guest: no longer a ghost.
    ASSERT_TRUE(RunUntil([&] { return Ghost(room.id())->itemSprite->color.a >= 1; }, 10));
    EXPECT_EQ(game->values.coins - coins, bagCoins());

    // Arrived, it asks for the bag, takes it at once and, with nothing else to
    // order, sleeps; the coins are not counted again.
    ASSERT_TRUE(RunUntilIn<SleepingState>(0));
    EXPECT_EQ(game->values.coins - coins, bagCoins());
    EXPECT_EQ(room.luggageState(), Model::Game::Rooms::RoomLuggageState::finished);
}
