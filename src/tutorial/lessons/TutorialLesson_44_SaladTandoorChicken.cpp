/*
 * Teaches the salad as the second side dish for the tandoor's chicken. The constructor queues the
 * same triggers and delays as the rice lesson, with the salad station in place of the rice, so the
 * two are best changed side by side. Control passes from step to step through triggers: the
 * finished chicken, the item in hand, the changed item and the served guest. AdmSetup sets the
 * items and upgrades from which the lesson can be started directly.
 */
#include "tutorial/lessons/TutorialLesson_44_SaladTandoorChicken.h"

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

// The level number, 21, has to agree with the SetHotel call in AdmSetup, and the recommended level
// follows from it as 21 + 1 = 22.
NewStationLesson::Frame Lesson44Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 21;
    f.recommendedUpgradesLevel = 22;
    f.upgrades = {U::rpTandoor, U::rpChicken, U::rpSalad, U::rpAdditionals};
    // Takes rpAdditionals out of the introduction while keeping it among the upgrades, so
    // rpTandoor, rpChicken and rpSalad remain to be introduced.
    f.notIntroduced = {U::rpAdditionals};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// The order is rpChickenSalad, so plain chicken brought to the room would not fill it; the room is
// therefore pointed at only after zevEntityTransformationEnd. The salad pointer follows
// zevTookItem after just 0.1 s, because by then the chicken is already in hand.
TutorialLesson_44_SaladTandoorChicken::TutorialLesson_44_SaladTandoorChicken(
    std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_44_SaladTandoorChicken, std::move(lctx), Lesson44Frame()) {
    // 4. The chicken with salad.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.44.01.hotel4Level1.saladAdditionBubble.zidudi.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         [](Core::App& app) { AddTutorialGuest(app, ItemId::rpChickenSalad); });
    // Relies on the step before having added a guest, since guestSpawned comes from that guest's
    // arrival.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.44.02.hotel4Level1.saladAdditionBubble.zidudi.text1")),
         nullptr, nullptr, 1.1f);
    // 8. The tandoor once the chicken is done.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zidudi, P::UpperRight, E::hotelTandoor,
                  TextId0("Tutor.44.03.hotel4Level1.saladAdditionTutor.zidudi.text")),
         nullptr, Fire({A::activateTandoor}), 0.5f);
    // 9. The chicken to the salad.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::UpperCenter, E::hotelSalad,
                  TextId0("Tutor.44.04.hotel4Level1.saladAdditionTutor.zev.text")),
         nullptr, Fire({A::activateSalad}), 0.1f);
    // 10. The dish to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zev, P::UpperCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.44.05.hotel4Level1.saladAdditionTutor.zev.text1")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.44.06.hotel4Level1.saladAdditionBubble.zidudi.text2")),
         nullptr, [](Core::App& app) {
             HandBack(app, 5);
             // The stage is in use at this level, with rpShow at 1, so its count is brought up to
             // date after the hand-back, as in the masala tea and rice lessons.
             FireActionEvents({A::updateShowCount});
         }, 0.3f);
    // Stays the last call: steps queued after it would come only once the level is won.
    WaitForWin();
}

void TutorialLesson_44_SaladTandoorChicken::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 337}, {I::gem, 3289}, {I::confetti, 3}, {I::superBloom, 7}, {I::timeBoosterToken, 9},
                   {I::speedBoosterToken, 9}, {I::moneyBoosterToken, 3}, {I::piggyScore3, 80}});
    EarlierHotelsSetup::ForHotelFour(app);
    // rpSalad is the only upgrade at 0, so it is the one new thing in the hotel. rpRice and
    // rpAdditionals are at 1, which is the state after the rice lesson.
    SetHotel(app, 4, 21,
             {{U::rpCleaner, 3}, {U::rpReception, 3}, {U::rpRoomTurquoise, 3}, {U::rpRoomOrange, 3},
              {U::rpRoomYellow, 3}, {U::rpTandoor, 3}, {U::rpChicken, 3}, {U::rpAdditionals, 1}, {U::rpRice, 1},
              {U::rpSalad, 0}, {U::rpTeaMaker, 2}, {U::rpMasalaTea, 1}, {U::rpGingerTea, 1}, {U::rpParking, 1},
              {U::rpShow, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
