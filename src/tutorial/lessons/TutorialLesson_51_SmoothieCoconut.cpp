/*
 * Walks the player through one coconut smoothie, from the guest's order to the delivery. The frame
 * function hands the base class the hotel, the level, the upgrades and the opening actions, and
 * the constructor then appends the scripted steps. A step pairs a game event with a bubble or
 * pointer and an action to run afterwards, so the steps have to stand in the order in which play
 * raises those events. AdmSetup is apart from that flow and puts the hotel into a state that fits
 * the lesson.
 */
#include "tutorial/lessons/TutorialLesson_51_SmoothieCoconut.h"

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

NewStationLesson::Frame Lesson51Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 5;
    f.levelNum = 13;
    // One above the level played: 14 for level 13.
    f.recommendedUpgradesLevel = 14;
    f.upgrades = {U::riIngredientsDrinks, U::riCoconutSmoothie};
    // Patience is held from the start because the guest has to wait while the bubbles are read.
    // The factoryProduced step below ends that, so the two actions belong together. The door
    // closed here is that of the room occupyFourthRoom fills later.
    f.onLevelPrepared = {A::enableGuestsGreenInfinitePatient, A::closeFourthRoomDoor};
    return f;
}

}  // namespace

TutorialLesson_51_SmoothieCoconut::TutorialLesson_51_SmoothieCoconut(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_51_SmoothieCoconut, std::move(lctx), Lesson51Frame()) {
    // 4. The new smoothie; the guest comes when the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.51.01.hotel5Level13.coconutBubble.zidudi.text")),
         nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::riCoconutSmoothie); }, 0.5f);
    // 5. Straight into the fourth room.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFourthRoom}));
    // 6. Its room once the guest has ordered.
    Step(T::guestMadeOrder, nullptr,
         Bubble(V::zev, P::MiddleLeft, E::hotelThirdRoomPlace,
                TextId0("Tutor.51.02.hotel5Level13.coconutBubble.zev.text1")),
         nullptr, nullptr, 0.5f);
    // 7. The blender once it has mixed; the guests' patience normal again.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelBlenderPlace,
                  TextId0("Tutor.51.03.hotel5Level13.coconutTutor.zev.text")),
         nullptr, Fire({A::activateBlender, A::disableGuestsInfinitePatient}), 0.5f);
    // 8. The smoothie to the coconuts.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::LowerLeft, E::hotelCoconutPlace,
                  TextId0("Tutor.51.04.hotel5Level13.coconutTutor.zev.text1")),
         nullptr, Fire({A::activateCoconut}), 0.5f);
    // 9. The smoothie to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zev, P::MiddleLeft, E::hotelThirdRoomPlace,
                  TextId0("Tutor.51.05.hotel5Level13.coconutTutor.zev.text2")),
         nullptr, Fire({A::clickFourthRoom}), 0.5f);
    // 10. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.51.06.hotel5Level13.coconutBubble.zidudi.text2")),
         nullptr, [](Core::App& app) {
             // Input and timer come back before the rest of the level is planned. This is the last
             // scripted step, so control not returned here would not be returned by a later one.
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         }, 1.5f);
    WaitForWin();
}

void TutorialLesson_51_SmoothieCoconut::AdmSetup(Core::App& app) {
    // The coconut upgrade stays at 0 because it is the one this lesson introduces through its
    // frame. The watermelon one, the subject of lesson 52, is at 0 too, and the others listed
    // stand at 1.
    SetHotel(app, 5, 13,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riBlender, 1}, {U::riSmoothie, 1}, {U::riGrill, 1}, {U::riGrilledTuna, 1},
              {U::riSouvenirRack, 1}, {U::riIngredientsDrinks, 1}, {U::riCoconutSmoothie, 0},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
