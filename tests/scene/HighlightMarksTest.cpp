// The tutorial's marks in the hotel scenes: what the first-level lesson points at is on
// screen in hotel 1, and each room a lesson highlights is the room it acts on (rooms
// counted in the scene's order, as the level's room ids are).
#include <gtest/gtest.h>

#include <string>

#include "HotelSceneFixture.h"
#include "common/HighlightElemId.h"
#include "platform/scene/Transform.h"
#include "scene/tutorial/HighlightElementId.h"

namespace {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::HighlightElementId;

class HighlightMarksTest : public HotelSceneTest {};

TEST_F(HighlightMarksTest, WhatTheFirstLessonPointsAtIsOnScreenInHotelOne) {
    auto& hotel = LoadHotel(1);
    for (HighlightElemId id : {HighlightElemId::characterZev, HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn,
                               HighlightElemId::hotelSecondRoomPlace, HighlightElemId::hotelLaundryPlace}) {
        // The lookup is static and goes by id over whatever is loaded; null means that no such
        // mark is on screen.
        const HighlightElementId* mark = HighlightElementId::GetElementOnScreen(id);
        ASSERT_NE(mark, nullptr) << int(id);
        EXPECT_TRUE(mark->useSceneCamera) << int(id);
        EXPECT_GT(mark->box.x, 0) << int(id);
    }
    // Rooms count from 0, so the second room is index 1. The mark has to be a direct child of the
    // room, since only its immediate parent is compared.
    EXPECT_EQ(HighlightElementId::GetElementOnScreen(HighlightElemId::hotelSecondRoomPlace)->transform().parent(),
              &hotel.rooms[1]->transform());
}

// The lessons' room steps: the highlight and the room its action names.
TEST_F(HighlightMarksTest, EachHighlightedRoomIsTheRoomTheLessonActsOn) {
    // Stands for the hotel's last room. It is turned into an index after loading, because the
    // number of rooms differs between scenes.
    constexpr int last = -1;
    const struct {
        int hotel;
        HighlightElemId id;
        // The index in the scene's order, which need not match the number in the id: in hotel 2
        // the "third" room's mark sits on room 0.
        int room;
    } cases[] = {
        {1, HighlightElemId::hotelSecondRoomPlace, 1}, {1, HighlightElemId::hotelThirdRoomPlace, 2},
        {1, HighlightElemId::hotelFirstRoomPlace, 0},  {2, HighlightElemId::hotelThirdRoomPlace, 0},
        {2, HighlightElemId::hotelFourthRoomPlace, 3}, {3, HighlightElemId::hotelThirdRoomPlace, last},
        {4, HighlightElemId::hotelThirdRoomPlace, last}, {5, HighlightElemId::hotelThirdRoomPlace, 3},
        {5, HighlightElemId::hotelSecondRoomPlace, 1}, {6, HighlightElemId::hotelThirdRoomPlace, last},
        {7, HighlightElemId::hotelThirdRoomPlace, 0},  {7, HighlightElemId::hotelBlueRoom, 2},
        {8, HighlightElemId::hotelThirdRoomPlace, 2},  {8, HighlightElemId::hotelWerewolfRoom, last},
        {8, HighlightElemId::hotelFrankRoom, 3},       {8, HighlightElemId::hotelDraculaRoom, 1},
    };
    int loaded = 0;
    World::Hotel::Hotels::HotelObj* hotel = nullptr;
    // The cases have to stay grouped by hotel, as a scene is loaded only when the number changes:
    // 16 cases, 8 loads.
    for (const auto& c : cases) {
        if (c.hotel != loaded) {
            // The old scene has to go first, or the lookup by id could answer with a mark of the
            // previous hotel. Clearing built then drops the pointers to its roots. On the first
            // pass there is nothing to remove yet.
            TearDown();
            built.clear();
            hotel = &LoadHotel(c.hotel, false);
            loaded = c.hotel;
        }
        const std::string what = "hotel " + std::to_string(c.hotel) + " id " + std::to_string(int(c.id));
        const HighlightElementId* mark = HighlightElementId::GetElementOnScreen(c.id);
        ASSERT_NE(mark, nullptr) << what;
        const int index = c.room == last ? int(hotel->rooms.size()) - 1 : c.room;
        EXPECT_EQ(mark->transform().parent(), &hotel->rooms[std::size_t(index)]->transform()) << what;
    }
}

}  // namespace
