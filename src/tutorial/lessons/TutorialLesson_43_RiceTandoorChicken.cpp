/*
 * Teaches a dish put together at two stations: the tandoor supplies the chicken, the rice station
 * turns it into the ordered item, and the last room receives it. The constructor queues this as a
 * chain of triggers, and AdmSetup provides the items and upgrades for entering at this level. Two
 * different triggers mark the progress of the dish: zevTookItem means the plain chicken is in
 * hand, zevEntityTransformationEnd that the rice has been added. Mixing them up would send the
 * player to the room with an unfinished order.
 */
#include "tutorial/lessons/TutorialLesson_43_RiceTandoorChicken.h"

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

// Level 16 is repeated in AdmSetup and must stay equal there; the recommended level is 16 + 1 =
// 17.
NewStationLesson::Frame Lesson43Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 16;
    f.recommendedUpgradesLevel = 17;
    f.upgrades = {U::rpTandoor, U::rpChicken, U::rpRice, U::rpAdditionals};
    // rpAdditionals stands in both lists: it belongs to the lesson's upgrades but gets no
    // introduction of its own. That leaves three of the four to be introduced: rpTandoor,
    // rpChicken and rpRice.
    f.notIntroduced = {U::rpAdditionals};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// The guest orders rpChickenRice, a separate item from rpChicken, so the rice stop cannot be
// dropped. Step 8 waits for factoryProduced because the tandoor has nothing to give before the
// chicken is done.
TutorialLesson_43_RiceTandoorChicken::TutorialLesson_43_RiceTandoorChicken(
    std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_43_RiceTandoorChicken, std::move(lctx), Lesson43Frame()) {
    // 4. The chicken with rice.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.43.01.hotel4Level1.riseAdditionBubble.zidudi.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::rpChickenRice); });
    // Fired on guestSpawned and not in the step before, as the new guest is not yet in the hotel
    // when AddTutorialGuest is called.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.43.02.hotel4Level1.riseAdditionBubble.zidudi.text1")),
         nullptr, nullptr, 1.1f);
    // 8. The tandoor once the chicken is done.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zidudi, P::UpperRight, E::hotelTandoor,
                  TextId0("Tutor.43.03.hotel4Level1.riseAdditionTutor.zidudi.text")),
         nullptr, Fire({A::activateTandoor}), 0.5f);
    // 9. The chicken to the rice.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::UpperCenter, E::hotelRice,
                  TextId0("Tutor.43.04.hotel4Level1.riseAdditionTutor.zidudi.text1")),
         nullptr, Fire({A::activateRice}), 0.1f);
    // 10. The dish to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.43.05.hotel4Level1.riseAdditionTutor.zidudi.text2")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.43.06.hotel4Level1.riseAdditionBubble.zidudi.text2")),
         nullptr, [](Core::App& app) {
             HandBack(app, 5);
             // Runs once HandBack has returned, so the show count is updated for a level that is
             // already in the player's hands.
             FireActionEvents({A::updateShowCount});
         }, 0.3f);
    WaitForWin();
}

void TutorialLesson_43_RiceTandoorChicken::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 112}, {I::gem, 3279}, {I::confetti, 2}, {I::superBloom, 6}, {I::timeBoosterToken, 9},
                   {I::speedBoosterToken, 7}, {I::moneyBoosterToken, 3}, {I::piggyScore3, 80}});
    EarlierHotelsSetup::ForHotelFour(app);
    // The tandoor and chicken are well upgraded at 3, while rpRice and rpAdditionals are 0 because
    // this lesson brings them in. rpSalad is also 0, as its lesson comes later, at level 21.
    SetHotel(app, 4, 16,
             {{U::rpCleaner, 3}, {U::rpReception, 3}, {U::rpRoomTurquoise, 3}, {U::rpRoomOrange, 3},
              {U::rpRoomYellow, 3}, {U::rpTandoor, 3}, {U::rpChicken, 3}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 2}, {U::rpMasalaTea, 1}, {U::rpGingerTea, 1}, {U::rpParking, 1},
              {U::rpShow, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
