#include "tutorial/lessons/TutorialLesson_50_Souvenirs.h"

#include <stdexcept>

#include "common/App.h"
#include "common/Main.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;
using Core::Nls::TextId0;

NewStationLesson::Frame Lesson50Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 5;
    f.levelNum = 9;
    f.recommendedUpgradesLevel = 10;
    f.upgrades = {U::riSouvenirRack};
    return f;
}

// The guest with no orders who will stop at the rack on the way to the room.
void AddSouvenirGuest(Core::App& app) {
    auto* game = app.main()->game();
    if (!game) throw std::logic_error("A tutorial guest needs a running level");
    game->guests.AddTutorialGuest({}, 0, std::nullopt, Model::Director::Scenario::GuestSpecialOrder::souvenirCheckIn);
}

}  // namespace

TutorialLesson_50_Souvenirs::TutorialLesson_50_Souvenirs(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_50_Souvenirs, std::move(lctx), Lesson50Frame()) {
    // 4. The guest who will shop.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, AddSouvenirGuest, 0.5f);
    // 5. The rack.
    Step(T::guestSpawned, nullptr,
         Bubble(V::zev, P::MiddleLeft, E::hotelSouvenirs, TextId0("Tutor.50.01.hotel5Level9.souvenirsBubble.zev.text")),
         nullptr, nullptr, 5.0f);
    // 6-7. The check-in to the second room. The guest is found at the desk each frame: it
    // gets there while the rack's bubble waits its 5 s, and its trigger reaches no step.
    Step(std::nullopt, [](Core::App& app) { return HotelOpeningLesson::GuestsWaitingForCheckIn(app) >= 1; },
         Pointing(V::zidudi, P::MiddleLeft, E::hotelFirstGuestOnReceptionPlaceChekIn,
                  TextId0("Tutor.50.02.hotel5Level9.souvenirsTutor.zidudi.text")),
         nullptr, Fire({A::activateCheckInGuest}), 0.5f);
    GiveUpWhen([](Core::App& app) { return HotelOpeningLesson::TooFewGuestsForCheckIn(app, 1); });
    Step(std::nullopt, nullptr,
         Pointing(V::zidudi, P::MiddleCenter, E::hotelSecondRoomPlace,
                  TextId0("Tutor.50.03.hotel5Level9.souvenirsTutor.zidudi.text1")),
         nullptr, Fire({A::clickSecondRoom}), 0.5f);
    // 8. The order at the rack on the way to the room.
    Step(T::guestMadeOrder, nullptr,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelSouvenirs, TextId0("Tutor.50.04.hotel5Level9.souvenirsTutor.zidudi.text2")),
         nullptr, Fire({A::activateSouvenirs}), 0.5f);
    // 9. In the room: the level handed back with the rest of it planned.
    Step(T::guestOccupyPlace, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.50.05.hotel5Level9.souvenirsBubble.zidudi.text")),
         nullptr,
         [](Core::App& app) {
             FireActionEvents({A::activateCheckInGuest});
             PlanTheRest(app, std::nullopt);
             InputAndTimerOn(app);
         },
         0.5f);
    WaitForWin();
}

void TutorialLesson_50_Souvenirs::AdmSetup(Core::App& app) {
    SetHotel(app, 5, 9,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riBlender, 1}, {U::riSmoothie, 1}, {U::riGrill, 1}, {U::riGrilledTuna, 1},
              {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
