/*
 * Scripts the milkshake lesson around a guest that is created in the middle of it. The constructor
 * opens a level with no planned guests, greets the player, adds the guest and then follows its
 * order from the shaker to the room. The lesson ends its hold on patience and input when the guest
 * goes to check out.
 */
#include "tutorial/lessons/TutorialLesson_61_MilkShake.h"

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

TutorialLesson_61_MilkShake::TutorialLesson_61_MilkShake(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_61_MilkShake, std::move(lctx)) {
    // The guests field is left unset on purpose of the order below: the opening bubble has to be
    // over before AddTutorialGuest brings anyone in.
    TutorialLevel level;
    level.hotel = 7;
    level.upgrades = {UpgradeId::mbMilkshakeMaker, UpgradeId::mbBatido};
    level.level = 3;
    level.recommendedLevel = 4;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeFirstRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.61.01.hotel7Level3.milkshakeBatidoBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr,
         1.0f);
    // This must stand before the guestSpawned step, since no other guest is there to raise that
    // trigger.
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::mbBatido));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.61.02.hotel7Level3.milkshakeBatidoBubble.zidudi.text1", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // The step waits for the shaker to produce, so the tap finds a finished batido.
    Step(T::factoryProduced, nullptr,
         Pointing("Tutor.61.03.hotel7Level3.milkshakeBatidoTutor.zev.text", zev, MiddleLeft, E::hotelMilkShakerPlace),
         nullptr, Fire({A::activateMilkShake}), 0.5f);
    // The regular guests are arranged in the same action as the click on the room, before the
    // batido is delivered, and are tied to the first guest.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.61.04.hotel7Level3.milkshakeBatidoTutor.zidudi.text", zidudi, MiddleLeft, E::hotelThirdRoomPlace),
         nullptr, Then({Fire({A::clickFirstRoom}), ReplaceScenarioAfterFirstGuest()}), 0.5f);
    // This step shows and fires nothing. It keeps the delivery as a stage of its own, so the
    // closing bubble waits for the delivery and then for the check-out.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr, nullptr, 0.5f);
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.61.05.hotel7Level3.milkshakeBatidoBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({Fire({A::disableGuestsInfinitePatient}), GiveInputBack()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_61_MilkShake::AdmSetup(Core::App& app) {
    SetHotelState(app, 7, 3, Hotel7Upgrades(),
                  {UpgradeId::mbMilkshakeMaker, UpgradeId::mbKneadingMachine, UpgradeId::mbOven, UpgradeId::mbLuggageRack,
                   UpgradeId::mbSnackRack, UpgradeId::mbAquarium});
}

}  // namespace Core::AppModule::Tutorial::Lessons
