/*
 * Describes three guest-and-room pairs as data and hands them to the base class, which appends
 * them after the usual level start. The constructor adds no steps of its own, so a change to the
 * texts, the rooms or their order belongs in Script. AdmSetup prepares a player state from which
 * the lesson can be started.
 */
#include "tutorial/lessons/TutorialLesson_21_ColoredRooms.h"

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
    script.openingKey = "Tutor.21.01.hotel2Level2.matchKeysBubble.zidudi.text1";
    // The first part of an entry places the balloon over the guests, the second the one over the
    // room, with its check-in action. Highlight and action must name the same room, as
    // hotelFourthRoomPlace does with activateCheckInToFourthRoom. After two check-ins one of the
    // three guests is left, so the last entry highlights the first guest at the desk instead of
    // all three.
    script.pairs = {
        {0.1f, P::MiddleLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.21.02.hotel2Level2.matchKeysTutor.zidudi.text1",
         P::MiddleRight, H::hotelFourthRoomPlace, A::activateCheckInToFourthRoom,
         "Tutor.21.03.hotel2Level2.matchKeysTutor.zidudi.text2"},
        {1.0f, P::MiddleLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.21.04.hotel2Level2.matchKeysTutor.zidudi.text3",
         P::MiddleLeft, H::hotelFirstRoomPlace, A::activateCheckInToFirstRoom,
         "Tutor.21.05.hotel2Level2.matchKeysTutor.zidudi.text4"},
        {1.0f, P::MiddleLeft, H::hotelFirstGuestOnReceptionPlaceChekIn,
         "Tutor.21.06.hotel2Level2.matchKeysTutor.zidudi.text5", P::MiddleLeft, H::hotelLastRoomPlace,
         A::activateCheckInToLastRoom, "Tutor.21.07.hotel2Level2.matchKeysTutor.zidudi.text6"},
    };
    script.closingKey = "Tutor.21.08.hotel2Level2.matchKeysBubble.zidudi.text2";
    return script;
}

}  // namespace

TutorialLesson_21_ColoredRooms::TutorialLesson_21_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx)
    : HotelOpeningLesson(LessonId::tutorialLesson_21_ColoredRooms, std::move(lctx)) {
    // Has to come before the pairs, since the steps play in the order they are appended. The 2 is
    // the level AdmSetup sets for hotel 2.
    AppendLevelStart(2, std::nullopt, false);
    AppendColoredRooms(Script());
}

void TutorialLesson_21_ColoredRooms::AdmSetup(Core::App& app) {
    SetItemAmount(app, PlayerItemId::coin1, 590);
    SetItemAmount(app, PlayerItemId::gem, 53);
    SetItemAmount(app, PlayerItemId::confetti, 5);
    SetItemAmount(app, PlayerItemId::superBloom, 4);
    SetItemAmount(app, PlayerItemId::speedBooster, 4);
    SetItemAmount(app, PlayerItemId::timeBooster, 4);
    SetHotel(app, 1, 41,
             {{U::esCleaner, 2}, {U::esRoom, 2}, {U::esReception, 1}, {U::esCoffeeMaker, 1}, {U::esCoffee, 2},
              {U::esSandwichMaker, 1}, {U::esSandwich, 1}});
    // The same upgrades as in lesson 20, with the level moved on from 1 to 2.
    SetHotel(app, 2, 2,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
