/*
 * Teaches the black burger on a level that opens empty: the lesson calls its own guest after the
 * first bubble, seats it, and points at the oven and then at the room. Triggers raised by the
 * guest and by Zev move the steps on. The rest of the level is planned in two places, once as the
 * burger goes to the room and again at check-out, where the player also gets input back.
 */
#include "tutorial/lessons/tutorialLesson_70_BlackBurger.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::Upgrades::UpgradeId;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

}  // namespace
tutorialLesson_70_BlackBurger::tutorialLesson_70_BlackBurger(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_70_BlackBurger, std::move(lctx)) {
    // No guests are set here, unlike in lesson 68, so the level waits for the guest that a later
    // step adds.
    TutorialLevel level;
    level.hotel = 8;
    level.upgrades = {UpgradeId::trOven, UpgradeId::trBlackBurger};
    level.level = 6;
    // One above the level itself, as in lessons 68 and 71: level 6 is given 7.
    level.recommendedLevel = 7;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeThirdRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.70.01.hotel8Level6.blackBurgerlBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr,
         1.0f);
    // Has no trigger: it follows the opening bubble directly, so the guest does not come in while
    // the player is still reading. The item passed is the one the lesson needs ordered.
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::trBlackBurger));
    // A separate step, since the room can be given only to a guest who has already spawned.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyThirdRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.70.02.hotel8Level6.blackBurgerlBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // Needs no trigger, because the order bubble before it has already waited for guestMadeOrder.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.70.03.hotel8Level6.blackBurgerlTutor.zidudi.text", zidudi, MiddleRight, E::hotelOvenPlace),
         nullptr, Fire({A::activateKitchen}), 0.5f);
    // Then runs its parts in the order given: the delivery click, the release of patience, and the
    // first new planning.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.70.04.hotel8Level6.blackBurgerlTutor.zev.text1", zev, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr,
         Then({Fire({A::clickThirdRoom}), Fire({A::disableGuestsInfinitePatient}), ReplaceScenarioAfterFirstGuest()}),
         0.5f);
    // Shows and does nothing; it holds the lesson until the guest has the order, so the check-out
    // step starts listening only after the delivery.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, nullptr, 0.5f);
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.70.05.hotel8Level6.blackBurgerlBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({ReplaceScenario(), GiveInputBack()}), 0.5f);
    AwaitWin();
}

void tutorialLesson_70_BlackBurger::AdmSetup(Core::App& app) {
    // Compared with lesson 68 the beverage machine is gone from the list, while the oven taught
    // here is still in it.
    SetHotelState(app, 8, 6, Hotel8Upgrades(),
                  {UpgradeId::trMarshmallow, UpgradeId::trOven, UpgradeId::trMustard, UpgradeId::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
