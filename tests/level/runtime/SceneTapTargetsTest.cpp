// A pointer click on a place's tap target in the hotel scene does what the tap
// script does for that place: rooms, seats, stations and the desk's two sides.
#include <gtest/gtest.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/start/Level.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "GuestFixture.h"

using namespace Model::GameEvents;

namespace {

// Clicks travel the pointer's whole path, from a screen position through the target's box to the
// level's handlers. The tests then read the heroes' queues or count the events fired.
class SceneTapTargetsTest : public GuestLevelTest {
protected:
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 600;
        // Screen and world coordinates are made identical, so a box's world position can be passed
        // straight to the pointer, whatever the camera does.
        Platform::PointerInput::SetScreenToWorld([](Platform::Vector2 p) { return p; });
    }

    // Presses and releases the pointer at the middle of the box.
    static void Click(const World::Hotel::ClickableObj& target) {
        const auto* box = target.GetComponent<Platform::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << "the tap target has no box";
        // The offset is local to the target, so it is transformed to the world first; the target's
        // position and scale then count as they do in the scene.
        const Platform::Vector3 at = target.transform().TransformPoint({box->offset.x, box->offset.y, 0});
        // Press and release share the same point and pointer id, so that they make up a click and
        // not a drag.
        Platform::PointerInput::PointerDown(Platform::PointerInput::mouseId, {at.x, at.y});
        Platform::PointerInput::PointerUp(Platform::PointerInput::mouseId, {at.x, at.y});
    }

    World::Hotel::Hotels::HotelObj& hotel() { return *game->hotel; }
};

class OrderPlaceTapTest : public SceneTapTargetsTest {
protected:
    OrderPlaceTapTest() { hotelId = 8; }
};

}  // namespace

TEST_F(SceneTapTargetsTest, ARoomsBoxTapsTheRoomInARunningLevel) {
    StartGuests({GuestPlanOf(1, 900)});
    const auto& room = *hotel().rooms.at(1);
    // A dirty room gives Zev something to do; tapping a clean one queues no step, as the second
    // click shows.
    game->GetCheckinable(room.id()).SetDirty();
    Click(*room.clickableBox);
    // No frame runs between click and check, so the step is still waiting in the queue to be
    // counted.
    ASSERT_EQ(game->zevQueue->queueLength(), 1);
    // Every room has its own target: a click on a clean one leaves Zev alone.
    Click(*hotel().rooms.at(2)->clickableBox);
    EXPECT_EQ(game->zevQueue->queueLength(), 1);
}

TEST_F(SceneTapTargetsTest, AStationsBoxAndTheDesksSidesGiveTheirHeroesASteps) {
    StartGuests({GuestPlanOf(1, 900)});
    Click(*hotel().EntityView(Model::Director::EntityId::esLaundry)->clickableBox);
    EXPECT_EQ(game->zevQueue->queueLength(), 1);
    game->zidudi->obj->transform().SetPosition(hotel().zevStandPoint->position());  // so that she walks
    Click(*hotel().receptionDesk->checkOutClickableBox);
    EXPECT_EQ(game->zidudiQueue->queueLength(), 1);
}

TEST_F(SceneTapTargetsTest, ADeskWithoutBoxesRegistersNoDeskTaps) {
    auto counted = [&] {
        // The collection holds handlers of several types; the cast gives null for the others,
        // which add 0.
        size_t taps = 0;
        for (const auto& handler : game->eventHandlerCollection->handlers())
            taps += dynamic_cast<const ClickableObjHandler*>(handler.get()) != nullptr;
        return taps;
    };
    ASSERT_TRUE(Prepare(Plans({GuestPlanOf(1, 900)}), std::nullopt, false, false));
    // The taps are registered by Prepare already, as the level has not been started at this point.
    const size_t withBoxes = counted();
    // The desk is the hotel's, which outlives the level.
    World::Hotel::ReceptionDeskObj& desk = *hotel().receptionDesk;
    // The first level is taken down completely before the second is prepared, so that clicks and
    // counts concern the second alone.
    game->level.DestroyLevel();
    Platform::GameObject::DestroyImmediate(&game->gameObject());

    // The reference is taken before the desk's pointer is cleared, so the box can still be clicked
    // although the desk no longer names it.
    World::Hotel::ClickableObj& checkIn = *desk.checkInClickableBox;
    desk.checkInClickableBox = nullptr;
    desk.checkOutClickableBox = nullptr;
    ASSERT_TRUE(Prepare(Plans({GuestPlanOf(1, 900)}), std::nullopt, false, false));
    game->level.StartLevel();
    // One handler fewer for each side of the desk, check-in and check-out; the other taps are
    // unaffected.
    EXPECT_EQ(counted(), withBoxes - 2);
    Click(checkIn);
    EXPECT_EQ(game->zidudiQueue->queueLength(), 0);
}

TEST_F(OrderPlaceTapTest, OneEventPerTapWhileTheLevelIsActiveAndNoneOnceDisabled) {
    StartGuests({GuestPlanOf(1, 900)});
    int fired = 0;
    // An event adds 1 only if it names the controller of the first order place, so an event for
    // the wrong seat would show as a missing count.
    const auto id = GameEvents<Events::OrderPlaceClickedEvent>::Add(
        [&](const Events::OrderPlaceClickedEvent& ev) { fired += ev.place.Get() == game->FindOrderPlace(hotel().orderPlaces[0]->id()); });
    const World::Hotel::ClickableObj& seat = *hotel().orderPlaces.at(0)->clickableBox;
    Click(seat);
    EXPECT_EQ(fired, 1);
    Click(seat);
    EXPECT_EQ(fired, 2);
    game->gameObject().SetActive(false);
    Click(seat);
    EXPECT_EQ(fired, 2);
    // The level is made active again before it is destroyed, so that the silence of the last click
    // is owed to the destruction and not to the earlier SetActive(false).
    game->gameObject().SetActive(true);
    game->level.DestroyLevel();
    Platform::GameObject::DestroyImmediate(&game->gameObject());
    Click(seat);
    EXPECT_EQ(fired, 2);
    // The handler refers to a local variable of this test, so it must be removed before the test
    // returns.
    GameEvents<Events::OrderPlaceClickedEvent>::Remove(id);
}
