/*
 * Scripts the snack rack lesson, which prepares the food before anyone orders it. The constructor
 * opens a level without planned guests, has the rack tapped and waits for its storage to fill, and
 * only then adds the guest. From the order on, the steps lead from the storage to the room, and
 * the last one releases patience, replaces the scenario and returns the input.
 */
#include "tutorial/lessons/TutorialLesson_65_Snackreck.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::Upgrades::UpgradeId;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;

}  // namespace

TutorialLesson_65_Snackreck::TutorialLesson_65_Snackreck(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_65_Snackreck, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 7;
    // The rack comes with the arepa, the item the added guest will order.
    level.upgrades = {UpgradeId::mbSnackRack, UpgradeId::mbArepa};
    level.level = 12;
    level.recommendedLevel = 13;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeFirstRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.65.01.hotel7Level9.snackreckAndArepaBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr,
         1.0f);
    // The tap is fired with no guest in the level, so nobody's patience is spent on the rack's
    // work.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.65.02.hotel7Level9.snackreckAndArepaTutor.zidudi.text", zidudi, MiddleCenter, E::hotelSnackReck),
         nullptr, Fire({A::clickSnackreck}), 0.5f);
    // The rack fills its storage meanwhile, the player's input still off.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.65.03.hotel7Level9.snackreckAndArepaBubble.zidudi.text1", zidudi, MiddleCenter,
                E::hotelSnackStorage),
         nullptr, nullptr, 10.0f);
    // The guest is added after the long wait of 10.0, so the arepa is in storage by the time it is
    // ordered. Moving this step up would let the order come before the food.
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::mbArepa));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.65.04.hotel7Level9.snackreckAndArepaBubble.zidudi.text2", zidudi, MiddleCenter,
                E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // No trigger is awaited, because the storage was filled earlier; the tap follows the order's
    // bubble.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.65.05.hotel7Level9.snackreckAndArepaTutor.zidudi.text1", zidudi, MiddleCenter,
                  E::hotelSnackStorage),
         nullptr, Fire({A::clickSnacStorage}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.65.06.hotel7Level9.snackreckAndArepaTutor.zidudi.text2", zidudi, MiddleLeft,
                  E::hotelThirdRoomPlace),
         nullptr, Fire({A::clickFirstRoom}), 0.5f);
    // The scenario is replaced before the input is returned, so the player takes over with the
    // regular guests already arranged.
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.65.07.hotel7Level9.snackreckAndArepaBubble.zidudi.text3", zidudi, MiddleCenter), nullptr,
         Then({Fire({A::disableGuestsInfinitePatient}), ReplaceScenarioAfterFirstGuest(), GiveInputBack()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_65_Snackreck::AdmSetup(Core::App& app) {
    // The snack rack is the one upgrade listed, where the oven lesson at level 9 lists the oven
    // and the aquarium as well.
    SetHotelState(app, 7, 12, Hotel7Upgrades(), {UpgradeId::mbSnackRack});
}

}  // namespace Core::AppModule::Tutorial::Lessons
