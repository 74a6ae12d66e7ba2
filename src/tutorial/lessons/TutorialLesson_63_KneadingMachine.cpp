/*
 * Scripts the kneading machine lesson, with a guest added after the greeting and no guests in the
 * level's own plan. The steps lead from the order to the machine, then to the room, and wait for
 * the guest to leave before the player gets control. Steps without a trigger run on from the one
 * before, so their place in the chain is their only condition.
 */
#include "tutorial/lessons/TutorialLesson_63_KneadingMachine.h"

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

TutorialLesson_63_KneadingMachine::TutorialLesson_63_KneadingMachine(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_63_KneadingMachine, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 7;
    // The machine and the dish it makes are introduced together; the guest added below orders that
    // same dish.
    level.upgrades = {UpgradeId::mbKneadingMachine, UpgradeId::mbRumbaba};
    level.level = 6;
    level.recommendedLevel = 7;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeFirstRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.63.01.hotel7Level6.rumbabaBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr, 1.0f);
    // The guest comes in only now, so the greeting is not cut into by an order.
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::mbRumbaba));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.63.02.hotel7Level6.rumbabaBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // The machine's bubble follows at once, without waiting for the machine.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.63.03.hotel7Level6.rumbabaTutor.zidudi.text", zidudi, MiddleRight, E::hotelKneadingMachine),
         nullptr, Fire({A::clickKneadingMachine}), 0.5f);
    // Zev has to hold the rum baba before the room is clicked. The replacement of the scenario is
    // requested along with that click and not in the closing step.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.63.04.hotel7Level6.rumbabaTutor.zidudi.text1", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, Then({Fire({A::clickFirstRoom}), ReplaceScenarioAfterFirstGuest()}), 0.5f);
    // An empty stage that lets the delivery pass before the check-out is awaited.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, nullptr, 0.5f);
    // Patience is released in the same action that returns the input, so the guest cannot run out
    // of it while the lesson still leads the player.
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.63.05.hotel7Level6.rumbabaBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({Fire({A::disableGuestsInfinitePatient}), GiveInputBack()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_63_KneadingMachine::AdmSetup(Core::App& app) {
    // The list covers the machine taught here and equipment of later lessons, such as the oven;
    // the rum baba itself is not in it.
    SetHotelState(app, 7, 6, Hotel7Upgrades(),
                  {UpgradeId::mbKneadingMachine, UpgradeId::mbOven, UpgradeId::mbLuggageRack, UpgradeId::mbSnackRack,
                   UpgradeId::mbAquarium});
}

}  // namespace Core::AppModule::Tutorial::Lessons
