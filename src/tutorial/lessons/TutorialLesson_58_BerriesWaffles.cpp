/*
 * Scripts the waffles lesson as a chain of steps laid down by the constructor. A step waits for
 * its trigger, or follows straight on when it has none, then shows its bubble and fires its
 * action. The order of the Step calls is therefore the order of play, and a trigger has to come
 * from something an earlier step set going.
 */
#include "tutorial/lessons/TutorialLesson_58_BerriesWaffles.h"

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

TutorialLesson_58_BerriesWaffles::TutorialLesson_58_BerriesWaffles(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_58_BerriesWaffles, std::move(lctx)) {
    // The level is filled in completely before it is moved into OpenTutorialLevel, so nothing may
    // read it after that call.
    TutorialLevel level;
    level.hotel = 6;
    level.upgrades = {UpgradeId::nlWaffles};
    level.guests = {
        std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(30, ItemId::nlCoffeeWaffles)}, 1)};
    level.level = 12;
    level.recommendedLevel = 13;
    // The door is the second room's, and the occupy action, the highlights and the final click
    // below name that room too; moving the guest means changing them together.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeSecondRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupySecondRoom}));
    Step(std::nullopt, nullptr, Bubble("Tutor.58.01.hotel6Level12.wafflesBubble.zidudi.text", zidudi, MiddleCenter),
         nullptr, nullptr, 1.3f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.58.02.hotel6Level12.wafflesBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, nullptr, 0.5f);
    // The held patience ends here, with the coffee still to be fetched, and not at the close of
    // the lesson.
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.58.03.hotel6Level12.wafflesTutor.zidudi.text", zidudi, MiddleRight, E::hotelCoffeeMachinePlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::activateCoffee})}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.58.04.hotel6Level12.wafflesTutor.zidudi.text1", zidudi, MiddleRight, E::hotelWafflesPlace),
         nullptr, Fire({A::activateWaffles}), 0.5f);
    // Zev already carries the coffee when the waffles are added, so the step waits for that item
    // to change and not for a second zevTookItem.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.58.05.hotel6Level12.wafflesTutor.zidudi.text2", zidudi, MiddleLeft, E::hotelSecondRoomPlace),
         nullptr, Fire({A::clickSecondRoom}), 0.5f);
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.58.06.hotel6Level12.wafflesBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({GiveInputBack(), ReplaceScenario()}), 1.5f);
    AwaitWin();
}

void TutorialLesson_58_BerriesWaffles::AdmSetup(Core::App& app) {
    // The list holds the upgrade taught here and the buns, which lesson 59 teaches at level 17.
    SetHotelState(app, 6, 12, Hotel6Upgrades(), {UpgradeId::nlWaffles, UpgradeId::nlBuns});
}

}  // namespace Core::AppModule::Tutorial::Lessons
