/*
 * Plays a guest's stay from the reception desk through the room to check-out, and the cleaning of
 * a room, by firing the events that taps would cause. Tapping a place completes a check-in at once
 * if a guest is selected for it; otherwise it queues a step for Zev, and frames have to be pumped
 * until he has carried it out. Results are read from the game's counters, the place's state and
 * the recorded fly indicators, and prices are asked from the game instead of being written down.
 * Two tests play several levels in a row and destroy each one before starting the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "GuestFixture.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/start/Level.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"

using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using namespace Model::Game::Guest;
using namespace Model::GameEvents;

namespace {

class GuestStayTest : public GuestLevelTest {
protected:
    void SetUp() override {
        GuestLevelTest::SetUp();
        meta->timeLimitValue = 600;
    }

    // The guest waits at the reception with its timer read as the state from now.
    void WaitAtReceptionWith(GuestCtl& g, GuestTimerState state) {
        ASSERT_TRUE(RunUntil([&] { return Is<ReceptionCheckInState>(g.state()); }));
        const int32_t now = game->ticks();
        // The timer is started in the past so that now falls into the wanted colour. With lengths
        // 10, 15 and 30, green ends 10 ticks after the start, yellow after 25 and red after 55, so
        // going back 0, 20 or 35 ticks lands in green, yellow or red. A yellow guest then has 5
        // ticks left in its colour, so the test has to act soon.
        const int32_t back = state == GuestTimerState::green ? 0 : state == GuestTimerState::yellow ? 20 : 35;
        g.SetTimer(now - back, {10, 15, 30});
    }
    void TapPlace(int32_t placeId) {
        // The event carries a pointer to the place, so the place has to exist in the running
        // level; what the tap does depends on the game's mode at that moment.
        GameEvents<Events::CheckinableClickedEvent>::Fire(Events::CheckinableClickedEvent(&game->GetCheckinable(placeId)));
    }
    // Selecting the guest is not immediate: Zidudi has to walk to the desk first, so callers wait
    // for the result.
    void TapGuest(GuestCtl& g) { GameEvents<Events::GuestOrderClickedEvent>::Fire(Events::GuestOrderClickedEvent(&g)); }
    int32_t firstRoom() const { return game->rooms.begin()->first; }
    // The text of Zev's one mark, or "" without one.
    std::string ZevMark() const {
        const auto marks = game->zevQueue->MarkTexts();
        std::string all;
        // Several marks are joined with a space, so comparing with a single mark's text also fails
        // when there is more than one mark.
        for (const auto& [key, text] : marks) all += (all.empty() ? "" : " ") + text;
        return all;
    }
};

// A hotel whose rooms come in colours.
class ColouredRoomsStayTest : public GuestStayTest {
protected:
    // Set in the constructor, which runs before SetUp, so the fixture already knows the hotel when
    // it sets up.
    ColouredRoomsStayTest() { hotelId = 2; }
};

}  // namespace

TEST_F(GuestStayTest, CheckInPricesTheStayByTheTimerAndTheWishedRoom) {
    struct Case {
        const char* name;
        GuestTimerState state;
        bool wishesRoom;
        bool money;
        bool like, thanks, match;
    } cases[] = {
        {"green, no wish", GuestTimerState::green, false, false, true, true, false},
        {"green, wish met", GuestTimerState::green, true, false, true, true, true},
        {"yellow, wish met", GuestTimerState::yellow, true, false, false, false, true},
        {"red", GuestTimerState::red, false, false, false, false, false},
        {"yellow, wish met, money", GuestTimerState::yellow, true, true, false, false, true},
        {"green, money", GuestTimerState::green, false, true, true, true, false},
    };
    // The prices of the level without boosters: base, timer additions, colour bonus.
    int32_t base = 0, bonus = 0;
    std::map<GuestTimerState, int32_t> addition;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        meta->roomColorsValue = true;
        meta->likesValue = true;
        boosters.moneyBooster = c.money;
        StartGuests({GuestPlanOf(1, 0, {}, c.wishesRoom ? std::optional<int32_t>(0) : std::nullopt), GuestPlanOf(2, 900)});
        const int32_t room = firstRoom();
        // The prices are read in the cases without the booster and kept for the money cases. Those
        // therefore have to stay at the end of the table, after a case that has filled in the
        // values.
        if (!c.money) {
            base = game->cs->GetRoomPrice(room, GuestTimerState::green, false);
            // The colour bonus is the difference between a green stay with and without a match;
            // the additions are measured from the green price in the same way, so green's own
            // addition is 0.
            bonus = game->cs->GetRoomPrice(room, GuestTimerState::green, true) - base;
            for (auto s : {GuestTimerState::green, GuestTimerState::yellow, GuestTimerState::red})
                addition[s] = game->cs->GetRoomPrice(room, s, false) - base;
        }
        ASSERT_GT(bonus, 0);
        GuestCtl& g = guest(0);
        WaitAtReceptionWith(g, c.state);
        // Selects the guest directly, without Zidudi's walk, so the timer is still in the chosen
        // colour when the room is tapped.
        game->interact.SetCheckInModeGuestCtl(&g);
        EXPECT_TRUE(game->GetCheckinable(room).look().allowHighlight);
        TapPlace(room);
        // The booster doubles the base and the timer addition but not the colour bonus. With a
        // base of 10, an addition of 4 and a bonus of 3, a yellow guest whose wish is met pays 14
        // + 3 = 17, or 28 + 3 = 31 with the booster.
        const int32_t expected = (c.money ? 2 : 1) * (base + addition[c.state]) + (c.match ? bonus : 0);
        EXPECT_EQ(game->values.coins, expected);
        EXPECT_EQ(game->values.likes, c.like ? 1 : 0);
        EXPECT_EQ(game->values.roomColorMatched, c.match ? 1 : 0);
        EXPECT_EQ(game->values.guestsChecked, 1);
        EXPECT_EQ(game->interact.checkInModeGuestCtl, nullptr);
        EXPECT_FALSE(game->GetCheckinable(room).look().allowHighlight);
        // The room is taken as soon as it is tapped, while the guest is still walking there, so it
        // cannot be given to a second guest meanwhile.
        EXPECT_TRUE(game->GetCheckinable(room).isReserved());
        EXPECT_TRUE(game->GetCheckinable(room).look().doorClosed);
        EXPECT_EQ(StateName(0), "GoingToRoomOrCapsuleState");
        EXPECT_EQ(g.giveSmile(), c.state == GuestTimerState::green && meta->smilesEnabled());
        // The level ends first, while its game object still exists; then the object is destroyed
        // at once and the pointer cleared. The extra frame lets leftover work finish before the
        // next case starts a new level.
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        pump.Frames(1);
    }
}

TEST_F(GuestStayTest, ARoomGuestOrdersIsServedLeavesItsRoomDirtyAndChecksOut) {
    meta->likesValue = true;
    meta->smilesValue = true;
    StartGuests({GuestPlanOf(1, 0, {{60, ItemId::esCoffee}}), GuestPlanOf(2, 2000)});
    GuestCtl& g = guest(0);
    ASSERT_TRUE(RunUntilIn<ReceptionCheckInState>(0));
    TapGuest(g);  // Zidudi walks to the desk and selects the guest
    // The selection arrives some frames after the tap, and the room tap below counts as a check-in
    // only once it has.
    ASSERT_TRUE(RunUntil([&] { return game->interact.checkInModeGuestCtl == &g; }));
    EXPECT_TRUE(game->zidudi->obj->registration);
    const int32_t room = firstRoom();
    TapPlace(room);
    EXPECT_FALSE(game->zidudi->obj->registration);
    ASSERT_TRUE(RunUntilIn<OrderingState>(0));
    // The planned tick is the earliest moment for the order; a guest that reaches its room later
    // may order later.
    EXPECT_GE(game->ticks(), 60);  // the planned tick of the order
    EXPECT_EQ(g.orderItemId(), ItemId::esCoffee);
    EXPECT_TRUE(game->GetCheckinable(room).isGuestOrder());
    ASSERT_TRUE(g.obj->zevOrder);
    EXPECT_EQ(g.obj->zevOrder->itemId, ItemId::esCoffee);

    const int32_t coinsBefore = game->values.coins;
    // The positions are copied while the order bubble is there, to be compared after the delivery
    // has been made.
    const Platform::Vector3 likeFrom = g.obj->zevOrder->likePos->position();
    const Platform::Vector3 coinsFrom = g.obj->zevOrder->coinsPos->position();
    // Check-in may already have shown indicators, so those of the order are found by counting on
    // from here.
    const size_t shownBefore = main.shownIndicators.size();
    game->zev->GrabItem(ItemId::esCoffee);
    TapPlace(room);
    TapPlace(room);  // the second delivery is dropped by the first one's success
    EXPECT_EQ(game->zevQueue->queueLength(), 2);
    // Both conditions matter: with no step left in the queue, one may still be under way.
    ASSERT_TRUE(RunUntil([&] { return game->zevQueue->queueLength() == 0 && !game->zevQueue->executingStep(); }));
    // The difference leaves out what check-in paid. It equals one coffee, so the second queued
    // delivery earned nothing.
    EXPECT_EQ(game->values.coins - coinsBefore, game->cs->GetCoinsForItem(ItemId::esCoffee, GuestTimerState::green));
    EXPECT_FALSE(game->zev->Has(ItemId::esCoffee));
    EXPECT_TRUE(g.giveSmile());
    // The like and the coins of the order fly from Zev's bubble.
    ASSERT_EQ(main.shownIndicators.size(), shownBefore + 2);
    EXPECT_EQ(main.shownIndicatorsFrom[shownBefore], likeFrom);
    EXPECT_EQ(main.shownIndicatorsFrom[shownBefore + 1], coinsFrom);

    ASSERT_TRUE(RunUntilIn<ReceptionCheckOutState>(0));
    EXPECT_TRUE(game->GetCheckinable(room).isDirty());
    EXPECT_TRUE(g.obj->zidudiOrder && g.obj->zidudiOrder->showSmileIcon);
    const int32_t beforeCheckOut = game->values.coins;
    TapGuest(g);
    ASSERT_TRUE(RunUntil([&] { return game->values.smiles == 1; }));
    // Check-out pays the room's green price again, on top of what was paid at check-in.
    EXPECT_EQ(game->values.coins - beforeCheckOut, game->cs->GetRoomPrice(room, GuestTimerState::green, false));
    EXPECT_EQ(game->values.likes, 3);  // check-in, order, check-out
    ASSERT_TRUE(RunUntilIn<WanderingState>(0));
}

TEST_F(GuestStayTest, CleaningDecidesOnWhatZevFindsAndDropsTheFollowingStepsToTheRoom) {
    StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 2000)});
    const int32_t room = firstRoom();
    auto& place = game->GetCheckinable(room);
    // The room is made dirty by hand, so no guest has to stay in it first.
    place.SetDirty();
    const ItemId cleaner = game->cs->cleanerItemId();
    // Without the cleaner: the need-item cloud and the can't-do reaction.
    TapPlace(room);
    // The tap is accepted without the cleaner; its absence shows when the step is carried out,
    // which is why frames are needed here.
    ASSERT_TRUE(RunUntil([&] { return game->zev->obj->cantDo; }));
    ASSERT_TRUE(game->zev->obj->cloud);
    EXPECT_EQ(game->zev->obj->cloud->kind, "needItem");
    EXPECT_EQ(game->zev->obj->cloud->item, cleaner);
    // The failed step has to end before the next taps, or it would still occupy Zev and change the
    // numbering of the marks.
    ASSERT_TRUE(RunUntil([&] { return !game->zevQueue->executingStep(); }));

    game->zev->GrabItem(cleaner);
    // Zev back at his stand point: the three taps wait while he walks.
    game->zev->obj->transform().SetPosition(game->hotel->zevStandPoint->position());
    TapPlace(room);
    TapPlace(room);
    TapPlace(room);
    // Three steps to one room share a single mark that lists their places in the queue.
    EXPECT_EQ(ZevMark(), "1+2+3");
    ASSERT_TRUE(RunUntil([&] { return place.isCleaning(); }));
    // The first step has left the queue and is being carried out, so the two behind it move up and
    // are numbered 1 and 2.
    EXPECT_EQ(ZevMark(), "1+2");
    ASSERT_TRUE(RunUntil([&] { return place.isClean(); }));
    // One cleaning is counted for three taps: once the room is clean, the waiting steps to it are
    // dropped, and their mark goes with them.
    EXPECT_EQ(game->values.roomsCleaned, 1);
    EXPECT_TRUE(game->zevQueue->MarkTexts().empty());
    EXPECT_EQ(game->zevQueue->queueLength(), 0);
    EXPECT_FALSE(game->zev->Has(cleaner));
}

TEST_F(ColouredRoomsStayTest, ACheckInThanksInTheRoomsColourAndItsRewardsFlyFromZidudisBubble) {
    using Model::Director::Upgrades::UpgradeId;
    // The text colour expected for each kind of room, as red, green, blue and alpha.
    const std::map<UpgradeId, Platform::Color> colours{{UpgradeId::llRoomRed, {1, 0, 0, 1}},
                                                       {UpgradeId::llRoomGreen, {0, 1, 0, 1}},
                                                       {UpgradeId::llRoomYellow, {1, 1, 0, 1}}};
    std::set<UpgradeId> seen;
    main.firstHotelLevel = 6;  // thank-yous are shown
    meta->likesValue = true;
    // A level per room kind, its guest checked into the first room of that kind.
    const auto& rooms = World::Hotel::Hotels::HotelObj::GetHotel().rooms;
    for (const auto& roomView : rooms) {
        const UpgradeId kind = roomView->upgradeId;
        // insert reports false for a kind already seen, so further rooms of that kind are skipped
        // before a level is started for them.
        if (!seen.insert(kind).second) continue;
        StartGuests({GuestPlanOf(1, 0), GuestPlanOf(2, 900)});
        const int32_t roomId = roomView->id();
        SCOPED_TRACE(Model::Director::Upgrades::ToString(kind));
        GuestCtl& g = guest(0);
        WaitAtReceptionWith(g, GuestTimerState::green);
        ASSERT_TRUE(g.obj->zidudiOrder);
        const auto& bubble = *g.obj->zidudiOrder;
        // Copied before the tap, since checking in sends the guest away from the desk where its
        // bubble is.
        const Platform::Vector3 like = bubble.likePos->position(), coins = bubble.coinsPos->position(),
                                thanks = bubble.thankYouPos->position();
        game->interact.SetCheckInModeGuestCtl(&g);
        // The recorded indicators outlast a level, so they are cleared to make indexes 0 to 2
        // belong to this check-in.
        main.shownIndicators.clear();
        main.shownIndicatorsFrom.clear();
        TapPlace(roomId);
        // An assertion that stops the test, because the lines below index three entries.
        ASSERT_EQ(main.shownIndicators.size(), 3u);
        EXPECT_EQ(main.shownIndicators[0].kind, Model::Game::FlyIndicatorKind::like);
        EXPECT_EQ(main.shownIndicatorsFrom[0], like);
        EXPECT_EQ(main.shownIndicators[1].kind, Model::Game::FlyIndicatorKind::coins);
        EXPECT_EQ(main.shownIndicatorsFrom[1], coins);
        EXPECT_EQ(main.shownIndicators[2].kind, Model::Game::FlyIndicatorKind::thankYou);
        EXPECT_EQ(main.shownIndicatorsFrom[2], thanks);
        // at() throws for a kind missing from the table, so a hotel with a further room colour
        // fails here instead of passing unchecked.
        EXPECT_EQ(main.shownIndicators[2].textColor, colours.at(kind));
        game->level.DestroyLevel();
        Platform::GameObject::DestroyImmediate(&game->gameObject());
        game = nullptr;
        pump.Frames(1);
    }
    // Together with the lookups above, equal sizes mean that the hotel has a room of each listed
    // colour and none was left out.
    EXPECT_EQ(seen.size(), colours.size());
}
