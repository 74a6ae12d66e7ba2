/*
 * Scripts the first level of hotel 2 as a queue of steps and builds a player state from which the
 * lesson can be started. A step waits for its trigger or, with std::nullopt, follows the one
 * before it; it then shows its balloon, if it has one, and fires its closing action. The guest's
 * way through check-in and check-out, and then the soap, thus drive the script. Patience and input
 * are taken over in step 3 and given back in step 9, so those two steps belong together.
 */
#include "tutorial/lessons/TutorialLesson_20_ChekInAndSoap.h"

#include "common/App.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;
using U = TutorialLesson::UpgradeId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

}  // namespace

TutorialLesson_20_ChekInAndSoap::TutorialLesson_20_ChekInAndSoap(std::shared_ptr<const LessonStartContext> lctx)
    : HotelOpeningLesson(LessonId::tutorialLesson_20_ChekInAndSoap, std::move(lctx)) {
    // Lays down the opening steps, which is why the numbering below starts at 3. The 1 is the
    // level, the same one AdmSetup gives hotel 2.
    AppendLevelStart(1, std::nullopt, false);
    // 3. Patience fixed at green, input and timer off.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App& app) {
        // Fired before the guest is added, so his patience does not run down while the balloons
        // are read; step 9 fires the matching disable action.
        FireActionEvents({A::enableGuestsGreenInfinitePatient});
        InputOff(app);
    });
    // 4. The new hotel; then the one guest.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.20.01.hotel2Level1.newHotelBubble.zidudi.text", Avatar::zidudi, P::MiddleCenter), nullptr,
         [](Core::App&) { FireActionEvents({A::addTutorialGuest}); }, 1.0f);
    // 5-6. The check-in to the last room.
    Step(T::guestWaitForCheckIn, nullptr,
         Pointing("Tutor.20.02.hotel2Level1.checkInTutor.zidudi.text1", Avatar::zidudi, P::MiddleLeft,
                  H::hotelFirstGuestOnReceptionPlaceChekIn),
         nullptr, [](Core::App&) { FireActionEvents({A::activateCheckInGuest}); }, 0.1f);
    // Pointing at a room makes no sense with nobody to check in. The script has added one guest by
    // now, hence the 1.
    GiveUpWhen([](Core::App& app) { return TooFewGuestsForCheckIn(app, 1); });
    Step(std::nullopt, nullptr,
         Pointing("Tutor.20.03.hotel2Level1.checkInTutor.zidudi.text2", Avatar::zidudi, P::MiddleLeft,
                  H::hotelLastRoomPlace),
         nullptr, [](Core::App&) { FireActionEvents({A::activateCheckInToLastRoom}); }, 0.1f);
    // 7. The check-out at the desk.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing("Tutor.20.04.hotel2Level1.checkOutTutor.zidudi.text", Avatar::zidudi, P::MiddleCenter,
                  H::hotelFirstGuestOnReceptionPlaceChekOut),
         nullptr, [](Core::App&) { FireActionEvents({A::activateCheckOutGuest}); }, 0.1f);
    // 8-9. Soap from the laundry to the last room; a second guest and the level handed over
    // with its rest planned (two guests alone never reach its goal).
    Step(std::nullopt, nullptr,
         Pointing("Tutor.20.05.hotel2Level1.soapTutor.zev.text1", Avatar::zev, P::LowerRight, H::hotelLaundryPlace),
         nullptr, [](Core::App&) { FireActionEvents({A::activateLaundry}); }, 1.0f);
    // Waits until Zev holds the soap, because a tap on the room has nothing to deliver before
    // that.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.20.06.hotel2Level1.soapTutor.zev.text2", Avatar::zev, P::MiddleLeft, H::hotelLastRoomPlace),
         nullptr,
         [](Core::App& app) {
             // The tap on the room comes first, while input is still off; input returns last, once
             // the rest of the level is planned.
             FireActionEvents({A::clickLastRoom, A::disableGuestsInfinitePatient, A::addTutorialGuest});
             PlanTheRest(app, nullptr);
             InputOn(app);
         },
         0.5f);
    // 10. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_20_ChekInAndSoap::AdmSetup(Core::App& app) {
    SetItemAmount(app, PlayerItemId::coin1, 542);
    SetItemAmount(app, PlayerItemId::gem, 53);
    SetItemAmount(app, PlayerItemId::confetti, 5);
    SetItemAmount(app, PlayerItemId::superBloom, 4);
    SetItemAmount(app, PlayerItemId::speedBooster, 4);
    SetItemAmount(app, PlayerItemId::timeBooster, 4);
    SetHotel(app, 1, 41,
             {{U::esCleaner, 2}, {U::esRoom, 2}, {U::esReception, 1}, {U::esCoffeeMaker, 1}, {U::esCoffee, 2},
              {U::esSandwichMaker, 1}, {U::esSandwich, 1}});
    // The stations at 0 are the ones lessons 22, 24, 26 and 27 bring in, so they stay at 0 here.
    // Sangria and paella are already at 1 although their stations are not.
    SetHotel(app, 2, 1,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
