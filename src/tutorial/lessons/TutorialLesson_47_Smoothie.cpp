/*
 * Teaches one station through a single guest, as a chain of steps in which most wait for a game
 * trigger raised by the step before. Lesson47Frame hands the level's data to the NewStationLesson
 * base, and the constructor then appends its own steps, numbered from 4. Patience is made infinite
 * when the level is prepared and has to be switched back before the player gets input and timer,
 * which the step at check-out does. The remaining guests are planned earlier, while the smoothie
 * is on its way.
 */
#include "tutorial/lessons/TutorialLesson_47_Smoothie.h"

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

// Values the base constructor needs before any step is added. The recommended upgrades level is
// one above the level played, here 4 for level 3, and the upgrade listed is the one AdmSetup
// leaves at 0.
NewStationLesson::Frame Lesson47Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 5;
    f.levelNum = 3;
    f.recommendedUpgradesLevel = 4;
    f.upgrades = {U::riBlender};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_47_Smoothie::TutorialLesson_47_Smoothie(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_47_Smoothie, std::move(lctx), Lesson47Frame()) {
    // 4. The blender.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zev, P::MiddleCenter, E::hotelBlenderPlace,
                TextId0("Tutor.47.01.hotel5Level3.smoothieBubble.zev.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::riSmoothie); });
    // The guest is put into the room directly, so this lesson has no check-in steps. It must
    // follow guestSpawned, since before that there is no guest to place.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room once the guest has ordered.
    Step(T::guestMadeOrder, nullptr,
         Bubble(V::zev, P::MiddleCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.47.02.hotel5Level3.smoothieBubble.zev.text1")),
         nullptr, nullptr, 0.5f);
    // 8. The blender once it has mixed.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zidudi, P::MiddleCenter, E::hotelBlenderPlace,
                  TextId0("Tutor.47.03.hotel5Level3.smoothieTutor.zidudi.text")),
         nullptr, Fire({A::activateBlender}), 0.5f);
    // 9. The smoothie to the room; the rest of the level is planned meanwhile.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.47.04.hotel5Level3.smoothieTutor.zev.text")),
         nullptr, [](Core::App& app) {
             FireActionEvents({A::clickLastRoom});
             // Planned two steps before InputAndTimerOn, so the later guests are already laid out
             // when the timer runs again.
             PlanTheRest(app, 5);
         }, 0.5f);
    // 10. Zev back to the blender once the guest has the smoothie.
    Step(T::guestReceiveOrder, nullptr, nullptr, nullptr,
         [](Core::App& app) { ZevMoveTo(app, Model::Director::EntityId::riBlender); }, 0.0f);
    // 11. The level handed over as the guest goes to check out.
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.47.05.hotel5Level3.smoothieBubble.zidudi.text")),
         nullptr, [](Core::App& app) {
             // Ends the infinite patience set in the frame's onLevelPrepared. It comes before
             // input and timer return, so the player takes over with guests whose patience runs
             // normally.
             FireActionEvents({A::disableGuestsInfinitePatient, A::zevToStartPosition});
             InputAndTimerOn(app);
         }, 0.5f);
    // Stays last: steps run in the order they are added, and this one holds the lesson until the
    // level is won.
    WaitForWin();
}

void TutorialLesson_47_Smoothie::AdmSetup(Core::App& app) {
    // The blender is at 0 while the smoothie is already at 1: the lesson brings in the station,
    // not the dish.
    SetHotel(app, 5, 3,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riBlender, 0}, {U::riSmoothie, 1}, {U::riGrill, 0}, {U::riGrilledTuna, 1},
              {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
