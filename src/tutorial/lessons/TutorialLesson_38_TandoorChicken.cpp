/*
 * Teaches the tandoor through one scripted order: the constructor queues the steps, and AdmSetup
 * puts the player's items and hotels into a state that fits the lesson. A step waits for its
 * trigger, or for none when that is std::nullopt, and then for its delay in seconds. The steps
 * form a chain, because the action of one brings about the trigger of a later one: clickLastRoom,
 * for instance, leads to guestReceiveOrder. Whoever moves a step or swaps its action has to check
 * that the next trigger can still come.
 */
#include "tutorial/lessons/TutorialLesson_38_TandoorChicken.h"

#include "tutorial/lessons/EarlierHotelsSetup.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using I = Model::Players::PlayerItemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;
using Core::Nls::TextId0;

// The hotel and level here, 4 and 3, are the same pair that AdmSetup passes to SetHotel, so the
// two change together. recommendedUpgradesLevel is one above the level number: 3 + 1 = 4.
NewStationLesson::Frame Lesson38Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 3;
    f.recommendedUpgradesLevel = 4;
    f.upgrades = {U::rpTandoor, U::rpChicken};
    // Fired before the lesson adds its guest, since every later pointer to a room means the last
    // room and the guest is put there by occupyLastRoom.
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// The chicken is the finished order as it leaves the tandoor, so zevTookItem leads straight to the
// room step, with no second station in between as for rice or salad.
TutorialLesson_38_TandoorChicken::TutorialLesson_38_TandoorChicken(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_38_TandoorChicken, std::move(lctx), Lesson38Frame()) {
    // 4. The tandoor is here.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.38.01.hotel4Level1.tandooriChickenBubble.zidudi.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::rpChicken); });
    // Kept apart from the step that adds the guest: occupyLastRoom needs a guest who is already
    // there, and guestSpawned tells when that is so.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.38.02.hotel4Level1.tandooriChicken.zidudi.text1")),
         nullptr, nullptr, 1.1f);
    // 8. The tandoor once the chicken is done.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zev, P::UpperRight, E::hotelTandoor,
                  TextId0("Tutor.38.03.hotel4Level1.tandooriChickenTutor.zev.text")),
         nullptr, Fire({A::activateTandoor}), 0.5f);
    // 9. The chicken to the room.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::UpperCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.38.04.hotel4Level1.tandooriChickenTutor.zev.text1")),
         nullptr, Fire({A::clickLastRoom}), 0.1f);
    // 10. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.38.05.hotel4Level1.tandooriChickenBubble.zidudi.text1")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    // Queued after the hand-back step, so the wait for the win starts only once the player has the
    // level.
    WaitForWin();
}

void TutorialLesson_38_TandoorChicken::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1652}, {I::gem, 12}, {I::confetti, 1}, {I::superBloom, 4}, {I::timeBoosterToken, 3},
                   {I::speedBoosterToken, 3}, {I::moneyBoosterToken, 1}, {I::piggyScore3, 30}});
    EarlierHotelsSetup::ForHotelFour(app);
    // The state just before the lesson: rpTandoor is still 0 while rpChicken is already 1, and
    // what later lessons teach, such as rpTeaMaker and rpParking, stays at 0.
    SetHotel(app, 4, 3,
             {{U::rpCleaner, 1}, {U::rpReception, 1}, {U::rpRoomTurquoise, 1}, {U::rpRoomOrange, 1},
              {U::rpRoomYellow, 1}, {U::rpTandoor, 0}, {U::rpChicken, 1}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 0}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 0}, {U::rpParking, 0},
              {U::rpShow, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
