/*
 * Takes one guest through leaving the hotel, from the first room to the desk and on to the taxi.
 * The script adds the guest, seats it and sends it to check-out; after that the balloons follow
 * its progress through guestWaitForCheckOut, guestWaitForTaxiOrder and guestGoingToTaxi. Nothing
 * is carried to a room, so no step waits for Zev to take an item. The base class makes the opening
 * steps from the frame, and AdmSetup builds a player state to match.
 */
#include "tutorial/lessons/TutorialLesson_26_Taxi.h"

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

NewStationLesson::Frame Lesson26Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 2;
    f.levelNum = 14;
    f.recommendedUpgradesLevel = 15;
    f.upgrades = {U::llTaxi};
    // The door closed here belongs to the room that occupyFirstRoom uses in step 5, so the two
    // have to change together.
    f.onLevelPrepared = {A::closeFirstRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// Step 5 lists two actions in a deliberate order: the guest is put in the room, then sent out of
// it to the desk. The second one acts on the last guest, so adding another guest between steps 4
// and 5 would change who leaves.
TutorialLesson_26_Taxi::TutorialLesson_26_Taxi(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_26_Taxi, std::move(lctx), Lesson26Frame()) {
    // 4. The taxi stand is here; the departing guest comes when the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.26.01.hotel2Level14.taxiBubble.zidudi.text1")),
         nullptr, Fire({A::addTaxiGuest}), 1.5f);
    // 5. Into the first room and at once on its way out.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom, A::makeLastGuestMoveToChekOut}));
    // 6. The check-out at the desk.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing(V::zidudi, P::LowerRight, E::hotelFirstGuestOnReceptionPlaceChekOut,
                  TextId0("Tutor.26.02.hotel2Level14.taxiTutor.zidudi.text1")),
         nullptr, Fire({A::activateCheckOutGuest}), 0.1f);
    // 7. The taxi at the stand.
    Step(T::guestWaitForTaxiOrder, nullptr,
         Pointing(V::zidudi, P::LowerCenter, E::hotelTaxiStand, TextId0("Tutor.26.03.hotel2Level14.taxiTutor.zidudi.text2")),
         nullptr, Fire({A::activateTaxi}), 0.1f);
    // 8. The level handed over.
    Step(T::guestGoingToTaxi, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.26.04.hotel2Level14.taxiBubble.zidudi.text2")),
         nullptr, [](Core::App& app) { HandBack(app, 0); }, 1.0f);
    WaitForWin();
}

void TutorialLesson_26_Taxi::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 956}, {I::gem, 57}, {I::confetti, 5}, {I::superBloom, 4}, {I::speedBooster, 5},
                   {I::timeBooster, 4}, {I::moneyBooster, 1}, {I::timeBoosterToken, 5}, {I::speedBoosterToken, 3}});
    EarlierHotelsSetup::ForHotelTwo(app);
    // llTaxi is at 0 because the frame brings it in at this level, 14. The pot and the kitchen,
    // from lessons 22 and 24, are already at 1.
    SetHotel(app, 2, 14,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 1}, {U::llSangria, 1}, {U::llKitchen, 1}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
