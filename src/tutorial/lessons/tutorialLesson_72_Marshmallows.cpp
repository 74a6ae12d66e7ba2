/*
 * Sets up the tutorial for hotel 8, level 12, in which a guest in the third room is served a
 * marshmallow cocktail. The constructor first opens a level whose guest plan and upgrade make the
 * order possible, then lists the steps in the order the guest and Zev go through them. The level
 * data must be complete before it is moved into OpenTutorialLevel, and the win is awaited after
 * the last step. AdmSetup separately puts the app at the same hotel and level.
 */
#include "tutorial/lessons/tutorialLesson_72_Marshmallows.h"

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

// The context is moved into the base class, so the body must not read lctx.
tutorialLesson_72_Marshmallows::tutorialLesson_72_Marshmallows(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_72_Marshmallows, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 8;
    level.upgrades = {UpgradeId::trMarshmallow};
    // The lesson's guest comes from this plan, so no step has to add one. The ordered item must
    // stay in line with the steps below, which lead from the beverage machine to the marshmallow
    // place.
    level.guests = {
        std::make_shared<const GuestPlan>(1, 5, std::vector{GuestPlannedOrder(20, ItemId::trMarshmallowCocktail)}, 1)};
    level.level = 12;
    level.recommendedLevel = 13;
    // Patience is held from the start so that reading the bubbles costs the guest nothing; the
    // factoryProduced step lets it run again.
    level.onPrepared = CloseDoorAndHoldPatience(A::closeThirdRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyThirdRoom}));
    Step(std::nullopt, nullptr,
         Bubble("Tutor.72.01.hotel8Level12.ghostMarshmallowsBubble.zidudi.text", zidudi, MiddleCenter), nullptr,
         nullptr, 1.0f);
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.72.02.hotel8Level12.ghostMarshmallowsBubble.zidudi.text1", zidudi, MiddleLeft,
                E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // Patience is released here, before the coffee is activated, so from this step on the guest's
    // waiting counts.
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.72.03.hotel8Level12.ghostMarshmallowsTutor.zidudi.text", zidudi, MiddleCenter,
                  E::hotelBeverageMachinePlace),
         nullptr, Then({Fire({A::disableGuestsInfinitePatient}), Fire({A::activateCoffee})}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.72.04.hotel8Level12.ghostMarshmallowsTutor.zev.text1", zev, MiddleCenter,
                  E::hotelMarshmallowPlace),
         nullptr, Fire({A::activateMarshmallow}), 0.5f);
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing("Tutor.72.05.hotel8Level12.ghostMarshmallowsTutor.zev.text2", zev, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, Fire({A::clickThirdRoom}), 0.5f);
    // Input is given back only once the order has been received; until then the steps themselves
    // fire the actions on the room and the machines.
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.72.06.hotel8Level12.ghostMarshmallowsBubble.zev.text2", zev, MiddleCenter), nullptr,
         Then({GiveInputBack(), ReplaceScenario()}), 1.5f);
    AwaitWin();
}

void tutorialLesson_72_Marshmallows::AdmSetup(Core::App& app) {
    // Hotel 8 and level 12 repeat the values set in the constructor, so both places have to change
    // together.
    SetHotelState(app, 8, 12, Hotel8Upgrades(), {UpgradeId::trMarshmallow, UpgradeId::trMustard});
}

}  // namespace Core::AppModule::Tutorial::Lessons
