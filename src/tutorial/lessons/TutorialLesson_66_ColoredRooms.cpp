/*
 * Supplies the hotel 8 data for the coloured rooms lesson and the state for starting it directly.
 * ColoredRoomsLesson runs the steps, so a change of texts, rooms or bubble places is made in the
 * script alone.
 */
#include "tutorial/lessons/TutorialLesson_66_ColoredRooms.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;

// A function-local static gives one script, built at first use and never destroyed before the
// program ends. The rows follow the order of the lesson and not of the rooms: last, fourth, then
// second. An action and the room highlighted beside it must be changed together.
const ColoredRoomsLesson::Script& TheScript() {
    static const ColoredRoomsLesson::Script script{
        8,
        {"Tutor.66.01.hotel8Level1.colorRoomsBubble.zidudi.text",
         "Tutor.66.02.hotel8Level1.colorRoomsTutor.zidudi.text",
         "Tutor.66.03.hotel8Level1.colorRoomsTutor.zidudi.text1",
         "Tutor.66.04.hotel8Level1.colorRoomsTutor.zidudi.text2",
         "Tutor.66.05.hotel8Level1.colorRoomsTutor.zidudi.text3",
         "Tutor.66.06.hotel8Level1.colorRoomsTutor.zidudi.text4",
         "Tutor.66.07.hotel8Level1.colorRoomsTutor.zidudi.text5",
         "Tutor.66.08.hotel8Level1.colorRoomsBubble.zidudi.text1"},
        {{{0, 5, A::activateCheckInToLastRoom, E::hotelWerewolfRoom, MiddleRight, MiddleLeft},
          {1, 35, A::activateCheckInToFourthRoom, E::hotelFrankRoom, MiddleRight, MiddleRight},
          {2, 70, A::activateCheckInToSecondRoom, E::hotelDraculaRoom, MiddleRight, LowerRight}}},
        false};
    return script;
}

}  // namespace

TutorialLesson_66_ColoredRooms::TutorialLesson_66_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx)
    : ColoredRoomsLesson(LessonId::tutorialLesson_66_ColoredRooms, std::move(lctx), TheScript()) {}

void TutorialLesson_66_ColoredRooms::AdmSetup(Core::App& app) {
    // Hotel and level repeat the script's hotel 8 and the lesson's level 1.
    SetHotelState(app, 8, 1, Hotel8Upgrades(),
                  {U::trLuggageRack, U::trBeverageMachine, U::trMarshmallow, U::trOven, U::trMustard, U::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
