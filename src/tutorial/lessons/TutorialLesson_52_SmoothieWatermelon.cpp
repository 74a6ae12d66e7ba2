/*
 * Guides the player through a watermelon smoothie ordered from the last room. The event chain is
 * spawn, order, blender done, item taken, item transformed, order received, and a step hangs on
 * each of these links after the briefing strip has closed. Because a step's closing action
 * triggers the next piece of play, such as adding the guest or enabling the blender, dropping one
 * would leave the following step waiting for an event that may not come. The frame function feeds
 * the base class, and AdmSetup prepares the hotel separately.
 */
#include "tutorial/lessons/TutorialLesson_52_SmoothieWatermelon.h"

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

NewStationLesson::Frame Lesson52Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 5;
    f.levelNum = 20;
    // Again one above the level played: 21 for level 20.
    f.recommendedUpgradesLevel = 21;
    f.upgrades = {U::riIngredientsDrinks, U::riWatermelonSmoothie};
    // The held patience lasts until the blender step fires disableGuestsInfinitePatient. The
    // closed door keeps the last room for the tutorial guest, whom occupyLastRoom sends there on
    // spawning.
    f.onLevelPrepared = {A::enableGuestsGreenInfinitePatient, A::closeLastRoomDoor};
    return f;
}

}  // namespace

TutorialLesson_52_SmoothieWatermelon::TutorialLesson_52_SmoothieWatermelon(
    std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_52_SmoothieWatermelon, std::move(lctx), Lesson52Frame()) {
    // 4. The new smoothie; the guest comes when the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zev, P::MiddleCenter, std::nullopt, TextId0("Tutor.52.01.hotel5Level20.watermelonBubble.zev.text")),
         nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::riWatermelonSmoothie); }, 0.5f);
    // 5. Straight into the last room.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 6. Its room once the guest has ordered.
    Step(T::guestMadeOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.52.02.hotel5Level20.watermelonBubble.zidudi.text")),
         nullptr, nullptr, 0.5f);
    // 7. The blender once it has mixed; the guests' patience normal again.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelBlenderPlace,
                  TextId0("Tutor.52.03.hotel5Level20.watermelonTutor.zev.text")),
         nullptr, Fire({A::activateBlender, A::disableGuestsInfinitePatient}), 0.5f);
    // 8. The smoothie to the watermelons.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelWatermelonPlace,
                  TextId0("Tutor.52.04.hotel5Level20.watermelonTutor.zidudi.text")),
         nullptr, Fire({A::activateWatermelon}), 0.5f);
    // 9. The smoothie to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::MiddleCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.52.05.hotel5Level20.watermelonTutor.zidudi.text1")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 10. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zev, P::MiddleCenter, std::nullopt, TextId0("Tutor.52.06.hotel5Level20.watermelonBubble.zev.text1")),
         nullptr, [](Core::App& app) {
             // The 1.5 second wait is longer than the 0.5 of the steps before it. Only when this
             // bubble is done does the player get input and timer back, and the remaining level is
             // planned after that.
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         }, 1.5f);
    WaitForWin();
}

void TutorialLesson_52_SmoothieWatermelon::AdmSetup(Core::App& app) {
    // Same list as in lesson 51, except that the coconut smoothie now stands at 1. Watermelon
    // alone is left at 0, being the upgrade this lesson brings in.
    SetHotel(app, 5, 20,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riBlender, 1}, {U::riSmoothie, 1}, {U::riGrill, 1}, {U::riGrilledTuna, 1},
              {U::riSouvenirRack, 1}, {U::riIngredientsDrinks, 1}, {U::riCoconutSmoothie, 1},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
