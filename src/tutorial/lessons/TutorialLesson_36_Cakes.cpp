/*
 * Presents the cakes in the same short form as the cupcakes: one bubble, then normal play. The
 * frame names the upgrade and the level, and the constructor adds the bubble step, whose action
 * turns input and timer on and plans the guests, followed by the wait for the win. AdmSetup works
 * apart from the steps and builds the items and hotels of a player who has reached this level.
 */
#include "tutorial/lessons/TutorialLesson_36_Cakes.h"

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

NewStationLesson::Frame Lesson36Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 23;
    f.recommendedUpgradesLevel = 24;
    f.upgrades = {U::bcCake};
    return f;
}

}  // namespace

TutorialLesson_36_Cakes::TutorialLesson_36_Cakes(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_36_Cakes, std::move(lctx), Lesson36Frame()) {
    // 4. The cakes; the level is planned once the bubble closes.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::UpperRight, E::hotelCakesPlace,
                TextId0("Tutor.36.01.hotel3Level23.cakesBubble.zidudi.text1")),
         nullptr, [](Core::App& app) {
             // The functions are called without a lesson object, since the lambda captures
             // nothing; the app passed in is all they work on.
             InputAndTimerOn(app);
             PlanTheRest(app, std::nullopt);
         }, 1.0f);
    WaitForWin();
}

void TutorialLesson_36_Cakes::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1624}, {I::gem, 38}, {I::confetti, 1}, {I::superBloom, 3}, {I::timeBoosterToken, 5},
                   {I::speedBoosterToken, 8}});
    EarlierHotelsSetup::ForHotelThree(app);
    // bcCake is the only upgrade of hotel 3 at 0 here. bcCupcake is already at 1, so the frame and
    // this list agree on what is new.
    SetHotel(app, 3, 23,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 1}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 1},
              {U::bcCupcake, 1}, {U::bcCake, 0}, {U::bcFruits, 1}, {U::bcKitchen, 1}, {U::bcRaclette, 1},
              {U::bcCordonBlue, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
