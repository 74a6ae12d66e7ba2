/*
 * Replaces the ordinary start with a level whose plan holds a single guest, then has the player
 * perform that guest's check-in and check-out one tap at a time. The guest comes from the level's
 * own plan and not from an added-guest action, so the steps follow the guest by a condition at the
 * desk and by check-in and check-out triggers. Patience, input and timer are all changed in step 3
 * and all restored in step 9, which also plans the remaining guests.
 */
#include "tutorial/lessons/TutorialLesson_13_Smiles.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

// The win is named twice, in the base class's trigger list and in the final step; the two have to
// stay the same.
TutorialLesson_13_Smiles::TutorialLesson_13_Smiles(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_13_Smiles, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { StepKit::Flags(app).DisableLevelStart(); });
    // 2. Level 21 with one guest and the boosters chosen for it.
    Step(
        std::nullopt, nullptr, nullptr,
        [this](Core::App& app, const std::any&) {
            // No start callback and no upgrade are passed, so unlike the sandwich and confetti
            // lessons this one shuts no door and unlocks nothing. The lambda uses this later, so
            // the lesson must outlive its steps.
            StartLessonLevel(app, *this, 21, OneGuestPlan(), nullptr, std::nullopt, ContextBoosters(*this));
        },
        nullptr);
    // 3. Patient guests; input and timer off.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App& app) {
        // Done once the briefing has closed, not in the step that starts the level.
        FireActionEvents({A::enableGuestsGreenInfinitePatient});
        StepKit::Flags(app).SetGameInputState(false);
        StepKit::Flags(app).SetGameTimerState(false);
    });
    // 4-9. The smiles of a check-in and of a check-out.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.13.01.level21.smilesBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr, 5.0f);
    // Gated by a condition instead of a trigger: the pointer needs a guest standing at the
    // check-in place, and the five-second bubble before it gives the guest time to arrive.
    Step(std::nullopt, GuestWaitsForCheckIn,
         Pointing("Tutor.13.02.level21.smilesTutor.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn),
         nullptr, Fire({A::activateCheckInGuest}), 0.1f);
    // The second half of the check-in: the guest was chosen by the tap before, and this tap names
    // the third room as the destination.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.13.02.level21.smilesTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelThirdRoomPlace),
         nullptr, Fire({A::activateCheckInToThirdRoom}), 0.6f);
    // Waits until the check-in is really under way, then leaves three seconds for its smiles
    // before the bubble explains them.
    Step(T::guestCheckingIn, nullptr,
         Bubble("Tutor.13.03.level21.smilesBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr, 3.0f);
    // The guest waits for the check-out at the desk's check-out place, not where they checked in.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing("Tutor.13.04.level21.smilesTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelFirstGuestOnReceptionPlaceChekOut),
         nullptr, Fire({A::activateCheckOutGuest}), 1.0f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.13.05.level21.smilesBubble.zidudi.text3", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // Undoes the three settings of step 3. PlanRestOfLevel gets false here, where the
             // level began with one planned guest; the lessons that began with an empty plan pass
             // true.
             FireActionEvents({A::disableGuestsInfinitePatient});
             StepKit::Flags(app).SetGameInputState(true);
             StepKit::Flags(app).SetGameTimerState(true);
             PlanRestOfLevel(app, false);
         },
         2.0f);
    // 10. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_13_Smiles::AdmSetup(Core::App& app) {
    // The 21 matches the level that step 2 starts.
    Apply(app, {{{PlayerItemId::coin1, 526}, {PlayerItemId::gem, 23}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::speedBooster, 3}},
                21,
                {2, 2, 1, 1, 1, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
