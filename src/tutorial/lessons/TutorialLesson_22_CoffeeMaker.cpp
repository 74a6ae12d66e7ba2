/*
 * Plays one sangria order from the guest's arrival to the delivery, on top of the base class for
 * lessons about a new station. The frame gives that class the level, the upgrade and the actions
 * for the prepared level before the constructor adds its own steps. From there the triggers form a
 * chain: the guest spawns, the pot pours, Zev takes the glass, the guest receives it. The level
 * then goes back to the player until the win. AdmSetup builds a player state that has to agree
 * with the frame.
 */
#include "tutorial/lessons/TutorialLesson_22_CoffeeMaker.h"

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

// Passed to the base constructor, which runs before the steps of this lesson are added; that is
// why their numbering starts at 4.
NewStationLesson::Frame Lesson22Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 2;
    f.levelNum = 4;
    // One above levelNum, here 4 + 1 = 5; the frames of lessons 24, 26 and 27 keep the same
    // distance.
    f.recommendedUpgradesLevel = 5;
    f.upgrades = {U::llSangriaPot};
    // The door closed here is that of the last room, which occupyLastRoom and clickLastRoom use
    // later, so a change of room has to touch all three.
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_22_CoffeeMaker::TutorialLesson_22_CoffeeMaker(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_22_CoffeeMaker, std::move(lctx), Lesson22Frame()) {
    // 4. Zev smells the sangria.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zev, P::MiddleCenter, std::nullopt, TextId0("Tutor.22.01.hotel2Level2.coffeePotBubble.zev.text1")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, Fire({A::addTutorialCoffeeGuest}));
    // Seating is a step of its own because the guest must have spawned before it can be put in a
    // room.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, E::hotelLastRoomPlace,
                TextId0("Tutor.22.02.hotel2Level2.coffeePotBubble.zidudi.text1")),
         nullptr, nullptr, 1.2f);
    // 8. The pot once it has poured.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zev, P::MiddleCenter, E::hotelCoffeeMachinePlace,
                  TextId0("Tutor.22.03.hotel2Level2.coffeePotBubble.zev.text2")),
         nullptr, Fire({A::activateCoffee}), 0.5f);
    // 9. The glass to the room.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleLeft, E::hotelLastRoomPlace,
                  TextId0("Tutor.22.04.hotel2Level2.coffeePotBubble.zidudi.text2")),
         nullptr, Fire({A::clickLastRoom}), 0.1f);
    // 10. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt, TextId0("Tutor.22.05.hotel2Level2.coffeePotBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    WaitForWin();
}

void TutorialLesson_22_CoffeeMaker::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 699}, {I::gem, 53}, {I::confetti, 5}, {I::superBloom, 4}, {I::speedBooster, 4},
                   {I::timeBooster, 4}});
    EarlierHotelsSetup::ForHotelTwo(app);
    // The 4 has to match levelNum. llSangriaPot is at 0 because this lesson brings it in; lesson
    // 24 starts with it at 1.
    SetHotel(app, 2, 4,
             {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1}, {U::llReception, 1},
              {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0}, {U::llPaella, 1}, {U::llTaxi, 0},
              {U::llBathrobe, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
