/*
 * Teaches the photo area by skipping the guest's stay: a photo guest is added, put into the third
 * room and at once sent to check out. The player then serves the check-out and takes the photo,
 * each step waiting for the guest to reach the next place. When the guest leaves the area, input
 * is given back and the rest of the level is planned.
 */
#include "tutorial/lessons/tutorialLesson_71_PhotoArea.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

}  // namespace

tutorialLesson_71_PhotoArea::tutorialLesson_71_PhotoArea(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_71_PhotoArea, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 8;
    level.upgrades = {U::trCamera};
    level.level = 8;
    level.recommendedLevel = 9;
    // Closes the room that the photo guest is put into and holds patience, which is released only
    // as the photo is taken.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeThirdRoomDoor);
    OpenTutorialLevel(std::move(level));
    // 4-5. The photo area; the photo guest, already in the third room, goes to pay.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.71.01.hotel8Level8.photozonaBubble.zev.text", zev, MiddleCenter, E::hotelPhotoArea), nullptr,
         Fire({A::addPhotoGuest}), 0.5f);
    // Both actions go out in one step, room first: the guest has to occupy a room before being
    // moved on from it to the check-out.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyThirdRoom, A::makeLastGuestMoveToChekOut}));
    // 6-8. The check-out, the photo, and the level handed over.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing("Tutor.71.02.hotel8Level8.photozonaTutor.zidudi.text", zidudi, MiddleCenter,
                  E::hotelFirstGuestOnReceptionPlaceChekOut),
         nullptr, Fire({A::activateCheckOutGuest}), 0.5f);
    // Patience is released just before the camera is activated, so the guest cannot lose it while
    // waiting for the player to tap the photo area.
    Step(T::guestWaitForPhotoAreaOrder, nullptr,
         Pointing("Tutor.71.03.hotel8Level8.photozonaTutor.zidudi.text1", zidudi, MiddleCenter, E::hotelPhotoArea),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::activateCamera})}), 0.5f);
    // The rest is planned from this tick with the first room dirty.
    Step(T::guestGoingToExitFromPhotoArea, nullptr,
         Bubble("Tutor.71.04.hotel8Level8.photozonaBubble.zidudi.text1", zidudi, MiddleCenter), nullptr,
         Then({GiveInputBack(), [](Core::App& app) { ReplaceScenario(app, 0, 0); }}), 0.5f);
    // Queued after the step that hands over the level, so the lesson stays on until the level is
    // won.
    AwaitWin();
}

void tutorialLesson_71_PhotoArea::AdmSetup(Core::App& app) {
    // The shortest of these lists: against lesson 70 the oven is gone, while the camera this
    // lesson is about remains.
    SetHotelState(app, 8, 8, Hotel8Upgrades(), {U::trMarshmallow, U::trMustard, U::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
