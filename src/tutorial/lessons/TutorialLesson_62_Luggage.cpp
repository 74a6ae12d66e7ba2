/*
 * Configures the shared luggage rack lesson for hotel 7 at level 4 and adds the matching test
 * state; the steps come from LuggageRackLesson.
 */
#include "tutorial/lessons/TutorialLesson_62_Luggage.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using U = Model::Director::Upgrades::UpgradeId;

}  // namespace

// The speaker is set by Avatar::zev, whatever name the text key contains.
TutorialLesson_62_Luggage::TutorialLesson_62_Luggage(std::shared_ptr<const LessonStartContext> lctx)
    : LuggageRackLesson(LessonId::tutorialLesson_62_Luggage, std::move(lctx), 7, U::mbLuggageRack, 4,
                        {"Tutor.62.01.hotel7Level4.luggageTutor.zidudi.text", Avatar::zev, AvatarPlace::MiddleCenter,
                         false}) {}

// The level and the rack's upgrade repeat the constructor's values and have to change with them.
void TutorialLesson_62_Luggage::AdmSetup(Core::App& app) {
    SetHotelState(app, 7, 4, Hotel7Upgrades(),
                  {U::mbKneadingMachine, U::mbOven, U::mbLuggageRack, U::mbSnackRack, U::mbAquarium});
}

}  // namespace Core::AppModule::Tutorial::Lessons
