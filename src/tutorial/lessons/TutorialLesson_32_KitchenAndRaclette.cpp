/*
 * Walks the player through one raclette order, from the cheese storage to the guest's room. The
 * frame prepares the level, then the constructor adds a guest and a chain of steps, where the
 * action of one step leads to the event the next one waits for: zevTookItem,
 * zevEntityTransformationEnd, guestReceiveOrder. Only after the order is received is the level
 * handed back, and the wait for the win closes the list.
 */
#include "tutorial/lessons/TutorialLesson_32_KitchenAndRaclette.h"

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

NewStationLesson::Frame Lesson32Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 7;
    f.recommendedUpgradesLevel = 8;
    f.upgrades = {U::bcKitchen, U::bcRaclette};
    // The last room is closed as soon as the level is prepared, and the tutorial guest is later
    // put there by occupyLastRoom. The patience action keeps the guest from running out of time
    // while the bubbles are read.
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_32_KitchenAndRaclette::TutorialLesson_32_KitchenAndRaclette(
    std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_32_KitchenAndRaclette, std::move(lctx), Lesson32Frame()) {
    // 4. The raclette.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.32.01.hotel3Level7.racletteBubble.zidudi.text1")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::bcRaclette); });
    // Placing the guest needs a step of its own, because the guest must have spawned before it can
    // occupy the room. From here on hotelThirdRoomPlace, in the highlights, and the last room, in
    // the actions, mean the same room.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelThirdRoomPlace,
                TextId0("Tutor.32.02.hotel3Level7.racletteBubble.zidudi.text2")),
         nullptr, nullptr, 1.1f);
    // 8. The cheese storage, whatever the stations are doing.
    Step(std::nullopt, nullptr,
         Pointing(V::zidudi, P::LowerRight, E::hotelCheeseStorage,
                  TextId0("Tutor.32.03.hotel3Level7.racletteTutor.zidudi.text1")),
         nullptr, Fire({A::activateCheese}), 0.3f);
    // 9. The cheese to the kitchen.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelKitchenPlace,
                  TextId0("Tutor.32.04.hotel3Level7.racletteTutor.zidudi.text2")),
         nullptr, Fire({A::activateKitchen}), 0.1f);
    // 10. The dish to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelThirdRoomPlace,
                  TextId0("Tutor.32.05.hotel3Level7.racletteTutor.zidudi.text3")),
         nullptr, Fire({A::clickLastRoom}), 0.1f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.32.06.hotel3Level7.racletteBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    // Has to stay the last entry, after HandBack has returned the level to normal play.
    WaitForWin();
}

void TutorialLesson_32_KitchenAndRaclette::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1080}, {I::gem, 6}, {I::superBloom, 1}, {I::speedBoosterToken, 5}});
    EarlierHotelsSetup::ForHotelThree(app);
    // bcKitchen and bcRaclette, the two upgrades in the frame, are both at 0; bcFireplace and
    // bcMulledWinePot are at 1, as their lessons come earlier.
    SetHotel(app, 3, 7,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 1}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 0},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 0}, {U::bcKitchen, 0}, {U::bcRaclette, 0},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
