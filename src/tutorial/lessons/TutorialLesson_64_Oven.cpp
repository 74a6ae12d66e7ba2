/*
 * Scripts the lobster lesson, in which one order passes through two pieces of equipment. The
 * constructor opens the level, adds a guest and leads Zev from the aquarium to the oven, then from
 * the oven's storage to the room. The same pick-up trigger is awaited twice, so the meaning of
 * each wait depends on its place in the chain. Control and the regular scenario come back once the
 * dish is served.
 */
#include "tutorial/lessons/TutorialLesson_64_Oven.h"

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

// The parameter lctx is moved into the base here, which is why the body below reads the member
// lessonContext instead.
TutorialLesson_64_Oven::TutorialLesson_64_Oven(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_64_Oven, std::move(lctx)) {
    // Both branches below give the same three upgrades with the aquarium in the middle; a custom
    // start puts the oven first, a normal one the lobster.
    TutorialLevel level;
    level.hotel = 7;
    // The delivery animation gets the upgrades in this order.
    if (lessonContext->customLevelStart)
        level.upgrades = {UpgradeId::mbOven, UpgradeId::mbAquarium, UpgradeId::mbBakedLobster};
    else
        level.upgrades = {UpgradeId::mbBakedLobster, UpgradeId::mbAquarium, UpgradeId::mbOven};
    level.level = 9;
    level.recommendedLevel = 10;
    level.onPrepared = CloseDoorAndHoldPatience(A::closeFirstRoomDoor);
    OpenTutorialLevel(std::move(level));
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.64.01.hotel7Level9.aquariumAndOvenBubble.zidudi.text", zidudi, MiddleCenter), nullptr, nullptr,
         1.0f);
    Step(std::nullopt, nullptr, nullptr, nullptr, AddTutorialGuest(ItemId::mbBakedLobster));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.64.02.hotel7Level9.aquariumAndOvenBubble.zidudi.text1", zidudi, MiddleCenter,
                E::hotelThirdRoomPlace),
         nullptr, nullptr, 0.5f);
    // The aquarium is tapped without a trigger of its own, directly after the order's bubble.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.64.03.hotel7Level9.aquariumAndOvenTutor.zidudi.text", zidudi, MiddleLeft, E::hotelAqurium),
         nullptr, Fire({A::clickAquarium}), 0.5f);
    // This first zevTookItem is the raw lobster from the aquarium, which the oven needs.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.64.04.hotel7Level9.aquariumAndOvenTutor.zidudi.text1", zidudi, MiddleCenter, E::hotelOven),
         nullptr, Fire({A::clickOven}), 0.5f);
    // The oven bakes meanwhile, the player's input still off.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.64.05.hotel7Level9.aquariumAndOvenTutor.zidudi.text2", zidudi, MiddleCenter, E::hotelOvenStorage),
         nullptr, Fire({A::clickOvenStorage}), 9.7f);
    // The second zevTookItem is the baked lobster from the storage. The 9.7 wait before that click
    // has to cover the baking, so a slower oven calls for a longer wait.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.64.06.hotel7Level9.aquariumAndOvenTutor.zidudi.text3", zidudi, MiddleCenter,
                  E::hotelThirdRoomPlace, false),
         nullptr, Fire({A::clickFirstRoom}), 0.5f);
    // Patience has been held through the baking and ends here, as the lesson lets go.
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.64.07.hotel7Level9.aquariumAndOvenBubble.zidudi.text2", zidudi, MiddleCenter), nullptr,
         Then({Fire({A::disableGuestsInfinitePatient}), GiveInputBack(), ReplaceScenario()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_64_Oven::AdmSetup(Core::App& app) {
    SetHotelState(app, 7, 9, Hotel7Upgrades(), {UpgradeId::mbOven, UpgradeId::mbSnackRack, UpgradeId::mbAquarium});
}

}  // namespace Core::AppModule::Tutorial::Lessons
