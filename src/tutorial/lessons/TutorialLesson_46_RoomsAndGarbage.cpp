#include "tutorial/lessons/TutorialLesson_46_RoomsAndGarbage.h"

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/MutableContext.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using U = TutorialLesson::UpgradeId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

// The room the tutorial guest stayed in, dirty in the plan of the rest of the level.
constexpr int32_t stayedRoomId = 5;

void ScreenButtons(Core::App& app, bool on) { app.tutorialModule->tutorAppFlags().SetUiBtnInputState(on); }

}  // namespace

TutorialLesson_46_RoomsAndGarbage::TutorialLesson_46_RoomsAndGarbage(std::shared_ptr<const LessonStartContext> lctx)
    : HotelOpeningLesson(LessonId::tutorialLesson_46_RoomsAndGarbage, std::move(lctx)) {
    AppendLevelStart(1, 2, false);
    // 3. Input and timer off; the patience is not fixed.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App& app) { InputOff(app); });
    // 4-7. The hotel and its three room themes; then the one guest.
    Step(std::nullopt, nullptr, Bubble("Tutor.46.01.hotel5Level1.matchKeysBubble.zidudi.text", Avatar::zidudi, P::MiddleLeft),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.46.02.hotel5Level1.matchKeysBubble.zidudi.text1", Avatar::zidudi, P::LowerCenter,
                H::hotelSurfersRooms),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.46.03.hotel5Level1.matchKeysBubble.zidudi.text2", Avatar::zidudi, P::LowerCenter,
                H::hotelPanoramicRooms),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.46.04.hotel5Level1.matchKeysBubble.zidudi.text3", Avatar::zidudi, P::LowerCenter,
                H::hotelRomanticRooms),
         nullptr, [](Core::App& app) { AddGuest(app, 0, std::nullopt); }, 0.5f);
    Step(T::guestSpawned, nullptr,
         Bubble("Tutor.46.05.hotel5Level1.matchKeys.zidudi.text", Avatar::zidudi, P::MiddleCenter), nullptr, nullptr,
         3.5f);
    // 9-10. The check-in: the guest, then the second room (the room tap checks in). The
    // guest is found waiting at the desk each frame: one who got there while the balloon
    // before was up raised its trigger into no step.
    Step(std::nullopt, [](Core::App& app) { return GuestsWaitingForCheckIn(app) >= 1; },
         Pointing("Tutor.46.06.hotel5Level1.matchKeysTutor.zidudi.text", Avatar::zidudi, P::MiddleLeft,
                  H::hotelFirstGuestOnReceptionPlaceChekIn),
         nullptr, [](Core::App&) { FireActionEvents({A::activateCheckInGuest}); }, 0.5f);
    GiveUpWhen([](Core::App& app) { return TooFewGuestsForCheckIn(app, 1); });
    Step(std::nullopt, nullptr, Pointing("", Avatar::none, P::MiddleCenter, H::hotelSecondRoomPlace), nullptr,
         [](Core::App&) { FireActionEvents({A::clickSecondRoom}); }, 0.5f);
    // 11-12. The guest leaves a dirty room; Zev cleans it and takes the garbage.
    Step(T::guestMoveToCheckOut, nullptr,
         Bubble("Tutor.46.07.hotel5Level1.matchKeysBubble.zidudi.text4", Avatar::zidudi, P::MiddleRight,
                H::hotelSecondRoomPlace),
         nullptr, nullptr, 2.0f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.46.08.hotel5Level1.matchKeysTutor.zev.text", Avatar::zev, P::MiddleRight,
                  H::hotelSecondRoomPlace),
         nullptr, [](Core::App&) { FireActionEvents({A::clickSecondRoom}); }, 0.5f);
    // 13-14. The garbage in Zev's hand goes into the disposal; the level is handed back
    // with the screen's buttons still blocked.
    Step(T::zevTookItem, nullptr,
         Bubble("Tutor.46.09.hotel5Level1.matchKeysTutor.zev.text1", Avatar::zev, P::MiddleCenter,
                H::hotelZevGarbageHand),
         nullptr, nullptr, 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.46.10.hotel5Level1.matchKeysTutor.zev.text2", Avatar::zev, P::MiddleLeft,
                  H::hotelGarbageDisposal),
         nullptr,
         [](Core::App& app) {
             FireActionEvents({A::clickGarbageRecycling});
             InputOn(app);
             ScreenButtons(app, false);
             PlanTheRest(app, [](Model::Director::MutableContext& context) {
                 context.NextTicks(30);
                 context.UpdateRoom(stayedRoomId, [](const auto& room) { return room->WithDirtyNoCheck(); });
                 return &context;
             });
         },
         0.5f);
    // 15. The first planned guest; the buttons back, Zev to his place.
    Step(T::guestSpawned, nullptr,
         Bubble("Tutor.46.11.hotel5Level1.matchKeysBubble.zidudi.text5", Avatar::zidudi, P::MiddleLeft), nullptr,
         [](Core::App& app) {
             ScreenButtons(app, true);
             FireActionEvents({A::zevToStartPosition});
         },
         4.0f);
    // 16. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_46_RoomsAndGarbage::AdmSetup(Core::App& app) {
    SetHotel(app, 5, 1,
             {{U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
              {U::riReception, 1}, {U::riSmoothie, 1}, {U::riGrilledTuna, 1}, {U::riBlender, 0}, {U::riGrill, 0},
              {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
              {U::riWatermelonSmoothie, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
