/*
 * Supplies the hotel 7 data for the coloured rooms lesson, while the course of the lesson itself
 * is left to ColoredRoomsLesson. The constructor hands over one shared script, and AdmSetup
 * separately puts the hotel into a state from which the lesson can be played.
 */
#include "tutorial/lessons/TutorialLesson_60_Colored_Rooms.h"

#include <tuple>
#include <vector>

#include "common/UpgradeId.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;

// The script is built on the first call and lives until the program ends, so the returned
// reference stays valid for the lesson. Its values go in by position. In a room row the check-in
// action and the highlighted room belong together: the row starting with 1 pairs the second room
// with the beige one.
const ColoredRoomsLesson::Script& TheScript() {
    static const ColoredRoomsLesson::Script script{
        7,
        {"Tutor.60.01.hotel7Level1.colorRoomsBubble.zidudi.text",
         "Tutor.60.02.hotel7Level1.colorRoomsTutor.zidudi.text",
         "Tutor.60.03.hotel7Level1.colorRoomsTutor.zidudi.text1",
         "Tutor.60.04.hotel7Level1.colorRoomsTutor.zidudi.text2",
         "Tutor.60.05.hotel7Level1.colorRoomsTutor.zidudi.text3",
         "Tutor.60.06.hotel7Level1.colorRoomsTutor.zidudi.text4",
         "Tutor.60.07.hotel7Level1.colorRoomsTutor.zidudi.text5",
         "Tutor.60.08.hotel7Level1.colorRoomsBubble.zidudi.text1"},
        {{{0, 5, A::activateCheckInToFirstRoom, E::hotelVioletRoom, MiddleCenter, MiddleLeft},
          {1, 35, A::activateCheckInToSecondRoom, E::hotelBeigeRoom, MiddleCenter, MiddleRight},
          {2, 70, A::activateCheckInToThirdRoom, E::hotelBlueRoom, MiddleCenter, MiddleRight}}},
        false};
    return script;
}

}  // namespace

TutorialLesson_60_Colored_Rooms::TutorialLesson_60_Colored_Rooms(std::shared_ptr<const LessonStartContext> lctx)
    : ColoredRoomsLesson(LessonId::tutorialLesson_60_Colored_Rooms, std::move(lctx), TheScript()) {}

// The progress is set first, then the upgrades one by one. A row such as mbBatido, 1, 1 passes its
// tier through TableTier and its last value on as the delivering argument; mbOven, with 0, 0, goes
// in at table tier 0 and without the mark.
void TutorialLesson_60_Colored_Rooms::AdmSetup(Core::App& app) {
    SetHotelProgress(app, 7, 1);
    // Four dishes are set as being delivered; the delivering mark is not used.
    for (const auto& [upgrade, tier, delivering] :
         std::vector<std::tuple<UpgradeId, int32_t, int32_t>>{
             {U::mbReception, 1, 0},  {U::mbCleaner, 1, 0},        {U::mbRoomBlue, 1, 0},   {U::mbRoomViolet, 1, 0},
             {U::mbRoomBeige, 1, 0},  {U::mbMilkshakeMaker, 0, 0}, {U::mbBatido, 1, 1},     {U::mbRumbaba, 1, 1},
             {U::mbKneadingMachine, 0, 0}, {U::mbOven, 0, 0},     {U::mbBakedLobster, 1, 1}, {U::mbSnackRack, 0, 0},
             {U::mbArepa, 1, 1}})
        SetHotelUpgrade(app, 7, upgrade, StepKit::TableTier(upgrade, tier), delivering);
}

}  // namespace Core::AppModule::Tutorial::Lessons
