/*
 * Supplies the data for a lesson whose steps are run by the coloured rooms base class: text ids,
 * three guests and the rooms they go to. Nothing is scripted here, so a change to the flow belongs
 * in the base and a change to wording or rooms in the script below.
 */
#include "tutorial/lessons/TutorialLesson_53_ColoredRooms.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;

const ColoredRoomsLesson::Script& TheScript() {
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid however long the base holds it. The three rows run from the last room to the
    // first: 2, 1 and 0 go with the last, second and first check-in actions, and the highlighted
    // place in a row has to match its action.
    static const ColoredRoomsLesson::Script script{
        6,
        {"Tutor.53.01.hotel6Level1.colorRoomsBubble.zidudi.text",
         "Tutor.53.02.hotel6Level1.colorRoomsTutor.zidudi.text",
         "Tutor.53.03.hotel6Level1.colorRoomsTutor.zidudi.text1",
         "Tutor.53.04.hotel6Level1.colorRoomsTutor.zidudi.text2",
         "Tutor.53.05.hotel6Level1.colorRoomsTutor.zidudi.text3",
         "Tutor.53.06.hotel6Level1.colorRoomsTutor.zidudi.text4",
         "Tutor.53.07.hotel6Level1.colorRoomsTutor.zidudi.text5",
         "Tutor.53.08.hotel6Level1.colorRoomsBubble.zidudi.text1"},
        {{{2, 5, A::activateCheckInToLastRoom, E::hotelThirdRoomPlace, MiddleCenter, MiddleLeft},
          {1, 35, A::activateCheckInToSecondRoom, E::hotelSecondRoomPlace, MiddleCenter, MiddleLeft},
          {0, 70, A::activateCheckInToFirstRoom, E::hotelFirstRoomPlace, MiddleCenter, MiddleLeft}}},
        true};
    return script;
}

}  // namespace

TutorialLesson_53_ColoredRooms::TutorialLesson_53_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx)
    : ColoredRoomsLesson(LessonId::tutorialLesson_53_ColoredRooms, std::move(lctx), TheScript()) {}

void TutorialLesson_53_ColoredRooms::AdmSetup(Core::App& app) {
    SetHotelProgress(app, 6, 1);
    SetHotelState(app, 6, 3, Hotel6Upgrades(),
                  {U::nlCoffeeMachine, U::nlOven, U::nlWaffles, U::nlBuns, U::nlSleepCapsules, U::nlLuggageRack});
}

}  // namespace Core::AppModule::Tutorial::Lessons
