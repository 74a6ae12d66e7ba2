/*
 * Presents the cupcakes with one bubble and then lets the level run. Lesson35Frame supplies the
 * hotel, the level and the upgrade to NewStationLesson, and the constructor adds just the bubble
 * step and the wait for the win. No guest is added by the lesson, so the step's action has to
 * switch play on and plan the level itself. AdmSetup gives a player who stands right at this
 * point.
 */
#include "tutorial/lessons/TutorialLesson_35_Cupcakes.h"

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

NewStationLesson::Frame Lesson35Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 20;
    f.recommendedUpgradesLevel = 21;
    f.upgrades = {U::bcCupcake};
    return f;
}

}  // namespace

TutorialLesson_35_Cupcakes::TutorialLesson_35_Cupcakes(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_35_Cupcakes, std::move(lctx), Lesson35Frame()) {
    // 4. The cupcakes; the level is planned once the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::UpperRight, E::hotelCupcakesPlace,
                TextId0("Tutor.35.01.hotel3Level20.cupcakesBubble.zidudi.text1")),
         nullptr, [](Core::App& app) {
             InputAndTimerOn(app);
             // Without this call the level would go on with no guests planned by the lesson, and
             // the wait for the win below depends on them.
             PlanTheRest(app, std::nullopt);
         }, 1.0f);
    WaitForWin();
}

void TutorialLesson_35_Cupcakes::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1499}, {I::gem, 23}, {I::confetti, 1}, {I::superBloom, 1}, {I::timeBoosterToken, 2},
                   {I::speedBoosterToken, 8}});
    EarlierHotelsSetup::ForHotelThree(app);
    // bcCupcake is at 0 for this lesson to bring, and bcCake is at 0 for a later one; the rest of
    // the hotel is at 1.
    SetHotel(app, 3, 20,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 1}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 1},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 1}, {U::bcKitchen, 1}, {U::bcRaclette, 1},
              {U::bcCordonBlue, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
