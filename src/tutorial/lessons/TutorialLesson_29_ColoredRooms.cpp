/*
 * Describes the opening lesson of hotel 3 as data: a script of three check-ins that
 * HotelOpeningLesson turns into steps. The constructor appends the level start first and the
 * coloured-room part after it, so the check-ins are explained in a level that has already begun.
 * AdmSetup stands apart from the steps and puts the player's items and three hotels into the state
 * the lesson expects.
 */
#include "tutorial/lessons/TutorialLesson_29_ColoredRooms.h"

#include "common/App.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Players::PlayerItemId;
using A = TutorialActionId;
using U = TutorialLesson::UpgradeId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;

HotelOpeningLesson::ColoredRoomsScript Script() {
    HotelOpeningLesson::ColoredRoomsScript script;
    script.openingKey = "Tutor.29.01.hotel3Level1.matchKeysBubble.zidudi.text1";
    // Each pair points first at guests and then at a room, and its action must name the same room
    // that its second half highlights. The rooms come in the order fourth, first, last. The first
    // two pairs point at the first three guests, the third at the one guest on the reception
    // place.
    script.pairs = {
        {0.1f, P::UpperLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.29.02.hotel3Level1.matchKeysTutor.zidudi.text1",
         P::MiddleCenter, H::hotelFourthRoomPlace, A::activateCheckInToFourthRoom,
         "Tutor.29.03.hotel3Level1.matchKeysTutor.zidudi.text2"},
        {1.0f, P::UpperLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.29.04.hotel3Level1.matchKeysTutor.zidudi.text3",
         P::MiddleCenter, H::hotelFirstRoomPlace, A::activateCheckInToFirstRoom,
         "Tutor.29.05.hotel3Level1.matchKeysTutor.zidudi.text4"},
        {1.0f, P::MiddleLeft, H::hotelFirstGuestOnReceptionPlaceChekIn,
         "Tutor.29.06.hotel3Level1.matchKeysTutor.zidudi.text5", P::UpperCenter, H::hotelLastRoomPlace,
         A::activateCheckInToLastRoom, "Tutor.29.07.hotel3Level1.matchKeysTutor.zidudi.text6"},
    };
    script.closingKey = "Tutor.29.08.hotel3Level1.matchKeysBubble.zidudi.text2";
    return script;
}

}  // namespace

TutorialLesson_29_ColoredRooms::TutorialLesson_29_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx)
    : HotelOpeningLesson(LessonId::tutorialLesson_29_ColoredRooms, std::move(lctx)) {
    AppendLevelStart(1, std::nullopt, false);
    AppendColoredRooms(Script());
}

void TutorialLesson_29_ColoredRooms::AdmSetup(Core::App& app) {
    SetItemAmount(app, PlayerItemId::coin1, 1080);
    SetItemAmount(app, PlayerItemId::gem, 1);
    SetHotel(app, 1, 41,
             {{U::esCleaner, 2}, {U::esRoom, 1}, {U::esReception, 1}, {U::esCoffeeMaker, 0}, {U::esCoffee, 1},
              {U::esSandwichMaker, 0}, {U::esSandwich, 1}});
    SetHotel(app, 2, 81,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
    // Cleaner, rooms, reception and bcMulledWine start at 1; what later lessons bring, such as
    // bcMulledWinePot and bcFireplace, is still at 0.
    SetHotel(app, 3, 1,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcMulledWine, 1}, {U::bcFireplace, 0}, {U::bcMulledWinePot, 0}, {U::bcIngredientsWine, 0},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 0}, {U::bcKitchen, 0}, {U::bcRaclette, 0},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
