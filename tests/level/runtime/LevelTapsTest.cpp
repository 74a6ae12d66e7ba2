/*
 * Fires the taps a player makes on rooms, guests, the desk and order bubbles, and checks which of
 * them reach the work queues of Zev and Zidudi. Most tests first run frames until guests wait at
 * the reception, then tap, then look at the queue lengths at once or run on until a step has
 * ended. Check-in mode is the state they share: a tap on a guest leads to it, rooms are
 * highlighted while it lasts, and a tap on the desk ends it.
 */
#include <gtest/gtest.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/flow/TapHandlers.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/start/Level.h"
#include "platform/input/PointerInput.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/timers/OrderTimer.h"
#include "GuestFixture.h"

using Model::Director::ItemId;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

class LevelTapsTest : public GuestLevelTest {
protected:
    void SetUp() override {
        GuestLevelTest::SetUp();
        // The base's SetUp creates the design, so the limit can be set only after it.
        meta->timeLimitValue = 600;
    }
    void TapPlace(int32_t placeId) {
        GameEvents<Events::CheckinableClickedEvent>::Fire(Events::CheckinableClickedEvent(&game->GetCheckinable(placeId)));
    }
    void TapGuest(GuestCtl& g) { GameEvents<Events::GuestOrderClickedEvent>::Fire(Events::GuestOrderClickedEvent(&g)); }
    // Counts in the container's order, not by id; the index must be below the number of rooms.
    int32_t room(size_t index) const {
        auto it = game->rooms.begin();
        std::advance(it, index);
        return it->first;
    }
};

}  // namespace

TEST_F(LevelTapsTest, TapsBeforeTheStartOrOnAPlaceWithNothingToDoAreIgnored) {
    // Prepared without being started, with real guests rather than scripted ones, so that a tap
    // can arrive while the level is still starting.
    ASSERT_TRUE(Prepare(Plans({GuestPlanOf(1, 0), GuestPlanOf(2, 900)}), std::nullopt, false, false));
    game->GetCheckinable(room(0)).SetDirty();
    TapPlace(room(0));  // still starting
    EXPECT_EQ(game->zevQueue->queueLength(), 0);
    game->level.StartLevel();
    TapPlace(room(1));  // clean, nobody selected
    EXPECT_EQ(game->zevQueue->queueLength(), 0);
    // The same room whose tap was ignored before the start. No frame runs in between, so the
    // length shows what the tap itself queued.
    TapPlace(room(0));
    EXPECT_EQ(game->zevQueue->queueLength(), 1);
}

TEST_F(LevelTapsTest, CheckInWithoutAFreeRoomPointsAtTheDirtyOnes) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 1), GuestPlanOf(3, 900)});
    // Covers every place a guest can check in to, not only the rooms, and comes before the first
    // guest arrives, so none is free when the guest is tapped.
    for (const auto& [id, place] : game->checkinables) place->SetDirty();
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    TapGuest(guest(0));
    // Both halves are needed: an idle queue alone could also mean that she has not begun, and the
    // cloud alone that she is still busy.
    ASSERT_TRUE(RunUntil([&] { return game->zidudiQueue->executingStep() == nullptr && game->zidudi->HasAnyCloud(); }));
    EXPECT_EQ(game->interact.checkInModeGuestCtl, nullptr);
    EXPECT_EQ(game->zidudi->obj->cloud->kind, "noRoom");
    for (const auto& [id, place] : game->checkinables) {
        // Exactly one, so a place asked twice for attention fails as much as one left out.
        EXPECT_EQ(std::count(place->look().animations.begin(), place->look().animations.end(), "attention"), 1) << id;
    }
    EXPECT_EQ(StateName(0), "ReceptionCheckInState");  // the guest keeps waiting
}

TEST_F(LevelTapsTest, ASelectedGuestBlocksTapsOnOtherWaitingGuestsButNotTheDesk) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 1), GuestPlanOf(3, 900)});
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(1));
    TapGuest(guest(0));
    ASSERT_TRUE(RunUntil([&] { return game->interact.checkInModeGuestCtl == &guest(0); }));
    // Every clean room is allowed for the room guest.
    for (const auto& [id, place] : game->rooms) EXPECT_TRUE(place->look().allowHighlight);
    // Nothing is queued for the second guest while the first is selected.
    TapGuest(guest(1));
    EXPECT_EQ(game->zidudiQueue->queueLength(), 0);
    game->zidudi->obj->transform().SetPosition(game->hotel->zevStandPoint->position());  // so that she walks
    Model::Game::LevelTapHandlers::OnReceptionCheckInClicked(*game);
    EXPECT_EQ(game->zidudiQueue->queueLength(), 1);
    // Zidudi's next step ends the check-in mode.
    EXPECT_EQ(game->interact.checkInModeGuestCtl, nullptr);
    // The permission to highlight is taken back together with the mode, or rooms would still look
    // open to a guest who is no longer selected.
    for (const auto& [id, place] : game->rooms) EXPECT_FALSE(place->look().allowHighlight);
}

TEST_F(LevelTapsTest, TheSuperBloomFinishesACleaningAndTheRoomCountsOnce) {
    StartGuests({GuestPlanOf(1, 900)});
    auto& place = game->GetCheckinable(room(0));
    place.SetDirty();
    game->GetCheckinable(room(1)).SetDirty();
    const ItemId cleaner = game->cs->cleanerItemId();
    game->zev->GrabItem(cleaner);
    TapPlace(room(0));
    // Queued behind the first room, so that the bloom meets one cleaning under way and one still
    // waiting.
    TapPlace(room(1));
    ASSERT_TRUE(RunUntil([&] { return place.isCleaning(); }));
    game->boosters.SuperBloomAction();
    EXPECT_TRUE(place.isClean());
    EXPECT_EQ(place.look().animations.back(), "superBloom");
    // One for the room being cleaned and one for the room still waiting. No frame has run since
    // the action, so both are counted at once.
    EXPECT_EQ(game->values.roomsCleaned, 2);
    EXPECT_EQ(game->zevQueue->queueLength(), 0);  // the waiting cleaning step is gone
    ASSERT_TRUE(RunUntil([&] { return game->zevQueue->executingStep() == nullptr; }));
    EXPECT_TRUE(game->zev->Has(cleaner));  // taken back
    // Read again after the interrupted step has ended: had that step counted its room too, this
    // would be 3.
    EXPECT_EQ(game->values.roomsCleaned, 2);
}

TEST_F(LevelTapsTest, AClickOnTheActiveZidudiBubbleTapsItsGuestAndOneOnAWaitingBubbleDoesNothing) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 2), GuestPlanOf(3, 900)});
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(1));
    std::vector<const GuestCtl*> tapped;
    // The handler writes to the local list by reference, so it has to be removed before the test
    // ends.
    const auto id = GameEvents<Events::GuestOrderClickedEvent>::Add(
        [&](const Events::GuestOrderClickedEvent& ev) { tapped.push_back(ev.guestCtl.Get()); });
    // Presses and releases at the bubble's own position, so the click goes through the pointer
    // input and its hit test instead of firing the event directly.
    auto click = [](GuestCtl& g) {
        const Platform::Vector3 bubble = g.obj->zidudiOrder->orderTimer->transform().position();
        Platform::PointerInput::PointerDown(Platform::PointerInput::mouseId, {bubble.x, bubble.y});
        Platform::PointerInput::PointerUp(Platform::PointerInput::mouseId, {bubble.x, bubble.y});
    };
    click(guest(1));  // behind the first guest: its bubble takes no taps
    EXPECT_TRUE(tapped.empty());
    click(guest(0));
    GameEvents<Events::GuestOrderClickedEvent>::Remove(id);
    // One entry and the first guest's address: the click on the waiting bubble added nothing, and
    // the active one fired just once.
    EXPECT_EQ(tapped, std::vector<const GuestCtl*>{&guest(0)});
    // The test's own listener is already gone, so this shows the level itself acting on the click.
    ASSERT_TRUE(RunUntil([&] { return game->interact.checkInModeGuestCtl == &guest(0); }));
}
