/*
 * Supplies the rack lesson form with this level's data: hotel 8, level 2, the rack upgrade and the
 * bubble; the steps themselves come from the base class.
 */
#include "tutorial/lessons/tutorialLesson_67_LuggageRack.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using U = Model::Director::Upgrades::UpgradeId;

}  // namespace

tutorialLesson_67_LuggageRack::tutorialLesson_67_LuggageRack(std::shared_ptr<const LessonStartContext> lctx)
    : LuggageRackLesson(LessonId::tutorialLesson_67_LuggageRack, std::move(lctx), 8, U::trLuggageRack, 2,
                        {"Tutor.67.01.hotel8Level2.luggageTutor.zidudi.text", Avatar::zidudi, AvatarPlace::MiddleRight,
                         true}) {}

void tutorialLesson_67_LuggageRack::AdmSetup(Core::App& app) {
    // The last list still holds the rack this lesson introduces; lesson 68 passes the same list
    // without it.
    SetHotelState(app, 8, 2, Hotel8Upgrades(),
                  {U::trLuggageRack, U::trBeverageMachine, U::trMarshmallow, U::trOven, U::trMustard, U::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
