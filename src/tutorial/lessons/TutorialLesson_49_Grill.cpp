/*
 * Walks one order through two stations, basket then grill, with a trigger between the stages so
 * that each pointer appears only when its action is possible. Lesson49Frame gives the base the
 * level's data and the actions to fire once the level is prepared; the constructor adds the steps
 * from number 4 on. Infinite patience lasts from that preparation until the guest is served. Input
 * and timer come back one step later, when the rest of the level is already planned.
 */
#include "tutorial/lessons/TutorialLesson_49_Grill.h"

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

NewStationLesson::Frame Lesson49Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 5;
    f.levelNum = 7;
    f.recommendedUpgradesLevel = 8;
    // Names the blender beside the grill, although AdmSetup already has the blender at 1; only the
    // grill is still at 0 there.
    f.upgrades = {U::riBlender, U::riGrill};
    // The patience action is undone in step 11. The two belong together: removing the later one
    // would leave the guests' patience infinite for the rest of the level.
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_49_Grill::TutorialLesson_49_Grill(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_49_Grill, std::move(lctx), Lesson49Frame()) {
    // 4. The grill.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, std::nullopt, TextId0("Tutor.49.01.hotel5Level7.grillBubble.zidudi.text")),
         nullptr, nullptr, 0.5f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::riGrilledTuna); });
    // Skips the check-in: the guest goes to the room whose door was closed when the level was
    // prepared, and can order from there.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room once the guest has ordered.
    Step(T::guestMadeOrder, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, E::hotelLastRoomPlace,
                TextId0("Tutor.49.02.hotel5Level7.grillBubble.zidudi.text1")),
         nullptr, nullptr, 1.0f);
    // 8. The tuna basket.
    Step(std::nullopt, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelTunaBasket, TextId0("Tutor.49.03.hotel5Level7.grillTutor.zev.text")),
         nullptr, Fire({A::activateTunaBasket}), 1.0f);
    // 9. The tuna to the grill.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::LowerRight, E::hotelGrillTuna, TextId0("Tutor.49.04.hotel5Level7.grillTutor.zev.text1")),
         nullptr, Fire({A::activateGrill}), 0.5f);
    // 10. The grilled tuna to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::MiddleCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.49.05.hotel5Level7.grillTutor.zidudi.text")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 11. The guest has the dish: patience normal, the rest planned.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr,
         [](Core::App& app) {
             // Patience is restored as soon as the dish arrives, earlier than in the smoothie
             // lesson, which waits for check-out. Input and timer are still held at this point and
             // return with the next step's bubble.
             FireActionEvents({A::disableGuestsInfinitePatient});
             PlanTheRest(app, std::nullopt);
         });
    // 12. The level handed over.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.49.06.hotel5Level7.grillBubble.zidudi.text2")),
         nullptr, InputAndTimerOn, 1.5f);
    // Has to remain the final step, since the lesson would otherwise wait for the win before
    // showing what follows.
    WaitForWin();
}

void TutorialLesson_49_Grill::AdmSetup(Core::App& app) {
    // The grilled tuna is at 1 while the grill is at 0, so the dish is in place and the station is
    // what the lesson adds.
    SetHotel(app, 5, 7,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riBlender, 1}, {U::riSmoothie, 1}, {U::riGrill, 0}, {U::riGrilledTuna, 1},
              {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
