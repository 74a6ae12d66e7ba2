/*
 * Replaces the ordinary start with a lesson level, brings in one guest by action and walks that
 * guest through two patience modes before the order is served. Patience is endless in both modes,
 * red first and then green, so the guest can wait through the bubbles and pauses however long the
 * player reads. Input and timer stay off from the level's start until the order is received. Only
 * then does the rest of the level get its plan, and the lesson ends with the win.
 */
#include "tutorial/lessons/TutorialLesson_10_Confetti.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Director::Upgrades::UpgradeId;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

// The trigger playerWinLevel appears both in the list given to the base class and in the last
// step, so a change to one calls for the same change to the other.
TutorialLesson_10_Confetti::TutorialLesson_10_Confetti(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_10_Confetti, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { StepKit::Flags(app).DisableLevelStart(); });
    // 2. The sandwich maker unlocked, level 10 started with no guests and its first room shut.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        // The unlock is an argument and is therefore evaluated before the level starts. The empty
        // braces leave the level without planned guests, and the door action is passed on as a
        // callback instead of being fired here.
        StartLessonLevel(app, *this, 10, {}, [] { FireActionEvents({A::closeFirstRoomDoor}); },
                         UnlockForLessonLevel(app, *this, UpgradeId::esSandwichMaker), ContextBoosters(*this));
        // Locked right after the start call, so the briefing and the confetti bubble pass without
        // player input or running time.
        StepKit::Flags(app).SetGameInputState(false);
        StepKit::Flags(app).SetGameTimerState(false);
    });
    // 3. The confetti button.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.10.01.level10.rocketBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                {HighlightElemId::uiConfettiButton}),
         nullptr, nullptr);
    // 4-5. A sandwich guest with red, endless patience, straight into the first room.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         Fire({A::addTutorialSandwichGuest, A::enableGuestsRedInfinitePatient}), 1.0f);
    // Placing the guest depends on the spawn requested in step 4. The short pause of 0.1 s is
    // followed by a longer one of 3 s in the next step, which leaves the red patience on view
    // before the bubble speaks of it.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}), 0.1f);
    // 6-8. The confetti turns its patience green.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.10.02.level10.rocketBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleRight,
                {HighlightElemId::hotelFirstRoomPlace}),
         nullptr, nullptr, 3.0f);
    // One tap fires both actions: the booster itself, and the switch from the red endless patience
    // of step 4 to the green one. The second is what keeps the guest waiting through the kitchen
    // steps.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.10.03.level10.rocketTutor.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::uiConfettiButton),
         nullptr, Fire({A::useConfettiBooster, A::enableGuestsGreenInfinitePatient}));
    Step(std::nullopt, nullptr,
         Bubble("Tutor.10.04.level10.rocketBubble.zidudi.text3", Avatar::zidudi, AvatarPlace::MiddleCenter,
                {HighlightElemId::hotelFirstRoomPlace}),
         nullptr, nullptr, 2.0f);
    // 9-11. The sandwich made in the kitchen and served.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.10.05.level10.rocketTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::LowerRight,
                  HighlightElemId::hotelKitchenPlace),
         nullptr, Fire({A::activateKitchen}), 0.3f);
    // The room click serves what is being carried, so it has to follow zevTookItem, not merely the
    // kitchen's activation.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.10.06.level10.rocketTutor.zidudi.text3", Avatar::zidudi, AvatarPlace::LowerCenter,
                  HighlightElemId::hotelFirstRoomPlace),
         nullptr, Fire({A::clickFirstRoom}));
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.10.07.level9.sandwichBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // Ends the endless patience that has lasted since step 4, whichever colour it had.
             // Input and timer come back next, and then the guests missing from the empty starting
             // plan are arranged.
             FireActionEvents({A::disableGuestsInfinitePatient});
             StepKit::Flags(app).SetGameInputState(true);
             StepKit::Flags(app).SetGameTimerState(true);
             PlanRestOfLevel(app, true);
         },
         0.5f);
    // 12. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_10_Confetti::AdmSetup(Core::App& app) {
    // Confetti has to be in stock, because step 7 fires useConfettiBooster; three are given.
    Apply(app, {{{PlayerItemId::coin1, 618}, {PlayerItemId::gem, 11}, {PlayerItemId::confetti, 3},
                 {PlayerItemId::speedBooster, 3}},
                10,
                {2, 1, 1, 1, 1, 1, 1}});
    // The first hotel's avenue achievement a stage on, ten levels into it.
    if (auto* achievement = app.player()->achievements.GetPlayerAchievement(Model::AchievementsModel::AchievementId::upTheAvenueEs)) {
        // Skipped when the player has no record for this achievement. The stage is set before the
        // progress, the same order as in the setup of TutorialLesson_11_01_AchievementBook.
        achievement->stage = 1;
        achievement->SetProgress(10);
    }
}

}  // namespace Core::AppModule::Tutorial::Lessons
