/*
 * Plays a guided coffee order in the second room, using a level with one planned guest. The
 * constructor fills in the level, opens it and appends steps that follow the guest from spawning
 * to receiving the cup. Patience is held while the level is prepared and released when the coffee
 * is ready, and the last step gives the player the level back.
 */
#include "tutorial/lessons/TutorialLesson_55_BarCoffee.h"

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

TutorialLesson_55_BarCoffee::TutorialLesson_55_BarCoffee(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_55_BarCoffee, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 6;
    level.upgrades = {UpgradeId::nlCoffeeMachine};
    // One guest with a one-element order list, so a single guestMadeOrder and a single
    // guestReceiveOrder are expected while the steps run.
    level.guests = {std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(20, ItemId::nlCoffee)}, 2)};
    level.level = 3;
    level.recommendedLevel = 4;
    // Sets the opening actions in one go: the door of the room the guest will take, and the held
    // patience that the factoryProduced step switches off.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeSecondRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::guestSpawned, nullptr, Bubble("Tutor.55.01.hotel6Level3.coffeeBarBubble.zidudi.text", zidudi, MiddleCenter),
         nullptr, Fire({A::occupySecondRoom}), 0.5f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.55.02.hotel6Level3.coffeeBarBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, nullptr, 0.5f);
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.55.03.hotel6Level3.coffeeBarTutor.zev.text", zev, MiddleRight, E::hotelCoffeeMachinePlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::activateCoffee})}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.55.04.hotel6Level3.coffeeBarTutor.zidudi.text", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, Fire({A::clickSecondRoom}), 0.5f);
    // Zev steps back before input returns, and the scenario is replaced last, once the coffee has
    // been delivered.
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.55.05.hotel6Level3.coffeeBarBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({Fire({A::zevStepBack}), GiveInputBack(), ReplaceScenario()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_55_BarCoffee::AdmSetup(Core::App& app) {
    // The coffee machine is listed because this lesson introduces it; lesson 56, which comes after
    // it, no longer names it.
    SetHotelState(app, 6, 3, Hotel6Upgrades(),
                  {UpgradeId::nlCoffeeMachine, UpgradeId::nlOven, UpgradeId::nlWaffles, UpgradeId::nlBuns,
                   UpgradeId::nlLuggageRack});
}

}  // namespace Core::AppModule::Tutorial::Lessons
