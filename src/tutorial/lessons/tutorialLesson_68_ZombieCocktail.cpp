/*
 * Teaches one order from start to finish: the planned guest spawns, is put into the third room and
 * orders, the machine makes the drink, Zev takes it and delivers it. Each step waits for the
 * trigger that the previous stage of the service raises, so the steps must stay in that order. At
 * check-out the rest of the level is planned anew and input goes back to the player.
 */
#include "tutorial/lessons/tutorialLesson_68_ZombieCocktail.h"

#include "common/UpgradeId.h"
#include "level/planning/scenario/GuestPlannedOrder.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::Upgrades::UpgradeId;
using Model::Director::Scenario::GuestPlan;
using Model::Director::Scenario::GuestPlannedOrder;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

}  // namespace

tutorialLesson_68_ZombieCocktail::tutorialLesson_68_ZombieCocktail(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_68_ZombieСocktail, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 8;
    level.upgrades = {UpgradeId::trBeverageMachine, UpgradeId::trCocktail};
    // The guest is in the plan from the start, so no step has to call one in; the first step just
    // waits for guestSpawned.
    level.guests = {std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(20, ItemId::trCocktail)}, 2)};
    level.level = 3;
    level.recommendedLevel = 4;
    // The third room's door is shut and patience held before play begins; the later steps fill
    // that same room and release the patience once the drink is on its way.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeThirdRoomDoor);
    // The level is moved away here, so all its fields have to be set before this call.
    OpenTutorialLevel(std::move(level));
    Step(T::guestSpawned, nullptr, Bubble("Tutor.68.01.hotel8Level3.zombieCoctailBubble.zev.text", zev, MiddleCenter),
         nullptr, Fire({A::occupyThirdRoom}), 0.5f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.68.02.hotel8Level3.zombieCoctailBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.8f);
    // Waits for the product to be ready, so the player is pointed at the machine when there is
    // something to take.
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.68.03.hotel8Level3.zombieCoctailTutor.zev.text", zev, MiddleCenter, E::hotelBeverageMachinePlace),
         nullptr, Fire({A::activateCoffee}), 0.5f);
    // The room is clicked first, and only then does the guest's patience start to count again, so
    // it cannot run down while the player reads the bubble.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.68.04.hotel8Level3.zombieCoctailTutor.zev.text", zev, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, Then({Fire({A::clickThirdRoom}), Fire({A::disableGuestsInfinitePatient})}), 0.5f);
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.68.05.hotel8Level3.zombieCoctailBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({ReplaceScenario(), GiveInputBack()}), 0.5f);
    // Comes last, after input is given back: from here the player finishes the level without
    // further bubbles.
    AwaitWin();
}

void tutorialLesson_68_ZombieCocktail::AdmSetup(Core::App& app) {
    // The list is lesson 67's without the luggage rack, and it still holds the beverage machine
    // this lesson is about.
    SetHotelState(app, 8, 3, Hotel8Upgrades(),
                  {UpgradeId::trBeverageMachine, UpgradeId::trMarshmallow, UpgradeId::trOven, UpgradeId::trMustard,
                   UpgradeId::trCamera});
}

}  // namespace Core::AppModule::Tutorial::Lessons
