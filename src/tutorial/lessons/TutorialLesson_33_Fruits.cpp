/*
 * Teaches a two-stage drink with one guest in the last room: wine from the pot, then fruits, then
 * the room. The frame names the upgrades and the actions for the prepared level, and the
 * constructor adds the guest and the steps that follow the order. Each stage is explained only
 * when the event of the stage before has come, so the pointer does not run ahead of Zev. Handing
 * back the level and waiting for the win end the chain.
 */
#include "tutorial/lessons/TutorialLesson_33_Fruits.h"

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

NewStationLesson::Frame Lesson33Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 13;
    f.recommendedUpgradesLevel = 14;
    f.upgrades = {U::bcIngredientsWine, U::bcFruits};
    // bcIngredientsWine is in both lists: it belongs to the upgrades of this lesson but is left
    // out of the introductions, so only bcFruits is presented.
    f.notIntroduced = {U::bcIngredientsWine};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_33_Fruits::TutorialLesson_33_Fruits(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_33_Fruits, std::move(lctx), Lesson33Frame()) {
    // 4. Mulled wine with fruits.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.33.01.hotel3Level13.fruitsBubble.zidudi.text1")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         [](Core::App& app) { AddTutorialGuest(app, ItemId::bcMulledWineFruits); });
    // The guest added by the step before must have spawned before it can be placed. What it orders
    // is the item bcMulledWineFruits, while the upgrade behind it is called bcFruits. The pot step
    // further down waits for factoryProduced, because there is no wine to take until the pot has
    // poured.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperRight, E::hotelLastRoomPlace,
                TextId0("Tutor.33.02.hotel3Level13.fruitsBubble.zidudi.text2")),
         nullptr, nullptr, 1.0f);
    // 8. The pot once it has poured.
    Step(T::factoryProduced, nullptr,
         Pointing(V::zidudi, P::LowerRight, E::hotelCoffeeMachinePlace,
                  TextId0("Tutor.33.03.hotel3Level13.fruitsTutor.zidudi.text1")),
         nullptr, Fire({A::activateCoffee}), 0.5f);
    // 9. The wine to the fruits.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelFruitsPlace,
                  TextId0("Tutor.33.04.hotel3Level13.fruitsTutor.zidudi.text2")),
         nullptr, Fire({A::activateFruits}), 0.1f);
    // 10. The dish to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelLastRoomPlace,
                  TextId0("Tutor.33.05.hotel3Level13.fruitsTutor.zidudi.text3")),
         nullptr, Fire({A::clickLastRoom}), 0.1f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.33.06.hotel3Level13.fruitsBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    // Comes after HandBack, so the win awaited here is that of the level in normal play.
    WaitForWin();
}

void TutorialLesson_33_Fruits::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1233}, {I::gem, 16}, {I::confetti, 1}, {I::superBloom, 1}, {I::timeBoosterToken, 2},
                   {I::speedBoosterToken, 5}});
    EarlierHotelsSetup::ForHotelThree(app);
    // The level is the frame's 13. Both upgrades in the frame are at 0, and the kitchen and
    // raclette from the previous lesson are at 1.
    SetHotel(app, 3, 13,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 1}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 0},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 0}, {U::bcKitchen, 1}, {U::bcRaclette, 1},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
