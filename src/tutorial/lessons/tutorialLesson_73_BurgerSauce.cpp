/*
 * Sets up the tutorial for hotel 8, level 14, in which a guest in the third room is served a
 * mustard black burger. The constructor opens the level without a guest plan, and a step adds the
 * guest once the opening bubble has had its turn. The later steps follow the burger from the oven
 * to the mustard place and on to the room, and the lesson goes on until the guest moves to the
 * check-out.
 */
#include "tutorial/lessons/tutorialLesson_73_BurgerSauce.h"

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
// The steps depend on their order: each trigger is an event that the steps before it bring about.
tutorialLesson_73_BurgerSauce::tutorialLesson_73_BurgerSauce(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_73_BurgerSauce, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 8;
    level.upgrades = {UpgradeId::trMustard};
    level.level = 14;
    level.recommendedLevel = 15;
    // Holds the guest's patience until the mustard step fires disableGuestsInfinitePatient.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeThirdRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.73.01.hotel8Level14.sauceForBurgerBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr,
         1.0f);
    // This step has to precede the guestSpawned step, because the level has no planned guest and
    // the lesson's guest comes from here. The item must remain one that is finished with mustard,
    // or the later steps would not fit the order.
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::trMustardBlackBurger));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyThirdRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.73.02.hotel8Level14.sauceForBurgerBubble.zidudi.text1", zidudi, MiddleLeft,
                E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.73.03.hotel8Level14.sauceForBurgerTutor.zidudi.text", zidudi, MiddleCenter, E::hotelOvenPlace),
         nullptr, Fire({A::activateKitchen}), 0.5f);
    // Patience is released at the mustard station, when one stop is left before the room.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.73.04.hotel8Level14.sauceForBurgerTutor.zev.text1", zev, MiddleCenter, E::hotelMustardPlace),
         nullptr, Then({Fire({A::activateMustard}), Fire({A::disableGuestsInfinitePatient})}), 0.5f);
    // The scenario's replacement after the first guest is arranged along with the click that
    // serves that guest.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.73.05.hotel8Level14.sauceForBurgerTutor.zidudi.text2", zidudi, MiddleLeft,
                  E::hotelThirdRoomPlace),
         nullptr, Then({Fire({A::clickThirdRoom}), ReplaceScenarioAfterFirstGuest()}), 0.5f);
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, nullptr, 0.5f);
    // Unlike the marshmallow lesson, which ends when the order is received, this one waits for the
    // check-out before it gives input back.
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.73.06.hotel8Level14.sauceForBurgerBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({ReplaceScenario(), GiveInputBack()}), 0.5f);
    AwaitWin();
}

void tutorialLesson_73_BurgerSauce::AdmSetup(Core::App& app) {
    SetHotelState(app, 8, 14, Hotel8Upgrades(), {UpgradeId::trMarshmallow, UpgradeId::trMustard});
}

}  // namespace Core::AppModule::Tutorial::Lessons
