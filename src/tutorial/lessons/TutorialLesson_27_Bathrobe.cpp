/*
 * Plays one bathrobe request from the guest's arrival to the delivery, after the opening steps the
 * base class makes from the frame. The closing of the first bubble adds the guest, its spawning
 * seats it, and two balloons then show the room and the cupboard. Zev taking the robe and the
 * guest receiving it trigger the last two balloons, after which the level goes back to the player
 * until the win. AdmSetup builds a player state that has to agree with the frame.
 */
#include "tutorial/lessons/TutorialLesson_27_Bathrobe.h"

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

NewStationLesson::Frame Lesson27Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 2;
    f.levelNum = 21;
    f.recommendedUpgradesLevel = 22;
    // Names the upgrade that AdmSetup leaves at 0; at this level llBathrobe is the last one in
    // hotel 2's list still there.
    f.upgrades = {U::llBathrobe};
    // Patience is fixed before the guest is added, so it does not run down while the balloons are
    // read.
    f.onLevelPrepared = {A::closeFirstRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// Steps 6 and 7 have no trigger and follow by their delays, 1.1 and 0.5, since the guest has been
// seated and the cupboard has nothing to produce first. Step 8 does wait, for zevTookItem, because
// the tap on the room needs the robe in hand.
TutorialLesson_27_Bathrobe::TutorialLesson_27_Bathrobe(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_27_Bathrobe, std::move(lctx), Lesson27Frame()) {
    // 4. The bathrobes are here; the guest comes when the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.27.01.hotel2Level21.towelsBubble.zidudi.text1")),
         nullptr, Fire({A::addBathrobeGuest}), 1.5f);
    // 5. Straight into the first room.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    // 6. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, E::hotelThirdRoomPlace,
                TextId0("Tutor.27.02.hotel2Level21.towelsBubble.zidudi.text2")),
         nullptr, nullptr, 1.1f);
    // 7. The cupboard.
    Step(std::nullopt, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelBathrobe, TextId0("Tutor.27.03.hotel2Level21.towelsTutor.zidudi.text1")),
         nullptr, Fire({A::activateBathrobe}), 0.5f);
    // 8. The bathrobe to the room.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::UpperRight, E::hotelThirdRoomPlace,
                  TextId0("Tutor.27.04.hotel2Level21.towelsTutor.zidudi.text2")),
         nullptr, Fire({A::clickFirstRoom}), 0.1f);
    // 9. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.27.05.hotel2Level21.towelsBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 0); }, 0.1f);
    WaitForWin();
}

void TutorialLesson_27_Bathrobe::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1121}, {I::gem, 62}, {I::confetti, 5}, {I::superBloom, 6}, {I::speedBooster, 5},
                   {I::timeBooster, 5}, {I::moneyBooster, 1}, {I::timeBoosterToken, 2}, {I::speedBoosterToken, 8},
                   {I::moneyBoosterToken, 4}});
    // Covers the hotels before this one, so the list below deals with hotel 2 alone.
    EarlierHotelsSetup::ForHotelTwo(app);
    // The 21 repeats levelNum from the frame. With llTaxi now at 1, the stations of lessons 22, 24
    // and 26 are in place.
    SetHotel(app, 2, 21,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 1}, {U::llSangria, 1}, {U::llKitchen, 1}, {U::llPaella, 1}, {U::llTaxi, 1},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
