/*
 * Scripts the cinnamon buns lesson: the constructor opens a level with one planned guest, then
 * chains the steps that lead from the order through the coffee and the buns to the served room.
 * Input stays with the lesson until the last bubble, where it is handed back together with the
 * scenario.
 */
#include "tutorial/lessons/TutorialLesson_59_CinnamonBuns.h"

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

}  // namespace

// The base takes over lctx in the initializer list, so the constructor body must not read it.
TutorialLesson_59_CinnamonBuns::TutorialLesson_59_CinnamonBuns(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_59_CinnamonBuns, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 6;
    level.upgrades = {UpgradeId::nlBuns};
    // The guest orders one finished item, nlCoffeeBuns, at tick 30. Coffee and buns are not
    // ordered separately, so the two pick-up steps below serve the same order.
    level.guests = {std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(30, ItemId::nlCoffeeBuns)}, 1)};
    level.level = 17;
    level.recommendedLevel = 18;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeSecondRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    // The guest goes to the room whose door onPrepared closed; the step has no bubble, so the
    // lesson moves on without a word.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupySecondRoom}));
    // The guest is put into the second room once more after this bubble.
    Step(std::nullopt, nullptr, Bubble("Tutor.59.01.hotel6Level17.bunsBubble.zidudi.text", zidudi, MiddleCenter),
         nullptr, Fire({A::occupySecondRoom}), 1.3f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.59.02.hotel6Level17.bunsBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, nullptr, 0.5f);
    // Pointing at the machine before factoryProduced would send Zev for a coffee that is not there
    // yet.
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.59.03.hotel6Level17.bunsTutor.zidudi.text", zidudi, MiddleRight, E::hotelCoffeeMachinePlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::activateCoffee})}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.59.04.hotel6Level17.bunsTutor.zev.text", zidudi, MiddleRight, E::hotelBunsPlace), nullptr,
         Fire({A::activateBuns}), 0.5f);
    // Adding the buns changes the coffee in hand into the ordered item. The room is clicked after
    // that change, otherwise Zev would bring plain coffee.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.59.05.hotel6Level17.bunsTutor.zidudi.text1", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, Fire({A::clickSecondRoom}), 0.5f);
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.59.06.hotel6Level17.bunsBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({GiveInputBack(), ReplaceScenario()}), 1.5f);
    AwaitWin();
}

void TutorialLesson_59_CinnamonBuns::AdmSetup(Core::App& app) {
    // Level 17 matches level.level above. The waffles, listed in lesson 58's setup, are absent
    // from this list because that lesson comes earlier.
    SetHotelState(app, 6, 17, Hotel6Upgrades(), {UpgradeId::nlBuns});
}

}  // namespace Core::AppModule::Tutorial::Lessons
