/*
 * Introduces one station of hotel 3 with a single bubble. Lesson30Frame tells NewStationLesson the
 * hotel, the level and the upgrade, the constructor adds the bubble step and then the wait for the
 * win, and AdmSetup puts a player at that level. The wait comes last because the step before it
 * plans the guests that the level is won with.
 */
#include "tutorial/lessons/TutorialLesson_30_CoffeeMaker.h"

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

NewStationLesson::Frame Lesson30Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 3;
    f.recommendedUpgradesLevel = 4;
    f.upgrades = {U::bcMulledWinePot};
    return f;
}

}  // namespace

TutorialLesson_30_CoffeeMaker::TutorialLesson_30_CoffeeMaker(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_30_CoffeeMaker, std::move(lctx), Lesson30Frame()) {
    // 4. The pot; the level is planned once the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleLeft, E::hotelCoffeeMachinePlace,
                TextId0("Tutor.30.01.hotel3Level3.mulledWineBubble.zidudi.text1")),
         nullptr, [](Core::App& app) {
             // The lambda captures nothing and works on the app it is given, so it holds no
             // pointer to the lesson however late the step runs.
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         }, 1.0f);
    WaitForWin();
}

void TutorialLesson_30_CoffeeMaker::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1080}, {I::gem, 1}});
    EarlierHotelsSetup::ForHotelThree(app);
    // The level matches levelNum in the frame, and bcMulledWinePot is at 0 because this lesson is
    // the one that brings it.
    SetHotel(app, 3, 3,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 0}, {U::bcMulledWinePot, 0}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 0},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 0}, {U::bcKitchen, 0}, {U::bcRaclette, 0},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
