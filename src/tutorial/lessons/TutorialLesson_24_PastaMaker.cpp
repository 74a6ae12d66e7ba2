/*
 * Plays one paella order, from the guest's arrival to the dish in the room, after the opening
 * steps the base class makes from the frame. Unlike the sangria pot of lesson 22, the kitchen has
 * no factoryProduced trigger to wait for: its balloon follows the one on the room after a delay of
 * 0.3. The later steps wait for Zev to take the dish and for the guest to receive it. The level is
 * then handed back and the lesson waits for the win.
 */
#include "tutorial/lessons/TutorialLesson_24_PastaMaker.h"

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

NewStationLesson::Frame Lesson24Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 2;
    f.levelNum = 8;
    f.recommendedUpgradesLevel = 9;
    // The kitchen is what this lesson brings in, so AdmSetup leaves llKitchen at 0, while
    // llSangriaPot from lesson 22 is already at 1.
    f.upgrades = {U::llKitchen};
    // Closes the first room, the one occupyFirstRoom fills in step 6, and fixes patience before
    // the guest is added.
    f.onLevelPrepared = {A::closeFirstRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_24_PastaMaker::TutorialLesson_24_PastaMaker(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_24_PastaMaker, std::move(lctx), Lesson24Frame()) {
    // 4. The kitchen is here.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.24.01.hotel2Level8.kitchenBubble.zidudi.text1")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the first room.
    Step(std::nullopt, nullptr, nullptr, nullptr, Fire({A::addTutorialSandwichGuest}));
    // Waits for the guest the step before asked for; with both actions in one list, the seating
    // could come before there is a guest to seat.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, E::hotelThirdRoomPlace,
                TextId0("Tutor.24.02.hotel2Level8.kitchenBubble.zidudi.text2")),
         nullptr, nullptr, 1.0f);
    // 8. The kitchen, which needs no waiting.
    Step(std::nullopt, nullptr,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelKitchenPlace, TextId0("Tutor.24.03.hotel2Level8.kitchenTutor.zidudi.text1")),
         nullptr, Fire({A::activateKitchen}), 0.3f);
    // 9. The paella to the room.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelThirdRoomPlace,
                  TextId0("Tutor.24.04.hotel2Level8.kitchenTutor.zidudi.text2")),
         nullptr, Fire({A::clickFirstRoom}));
    // 10. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.24.05.hotel2Level8.kitchenBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    // Comes after the hand-over, so the lesson stays open while the player finishes the level
    // unaided.
    WaitForWin();
}

void TutorialLesson_24_PastaMaker::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 740}, {I::gem, 55}, {I::confetti, 5}, {I::superBloom, 4}, {I::speedBooster, 4},
                   {I::timeBooster, 4}, {I::moneyBooster, 1}});
    EarlierHotelsSetup::ForHotelTwo(app);
    // The 8 has to match levelNum in the frame, as both stand for the same level of hotel 2.
    SetHotel(app, 2, 8,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 1}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
