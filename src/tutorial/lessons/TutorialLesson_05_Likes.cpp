/*
 * Shows in level 6 that quick service earns a like, using one guest who is checked into the third
 * room under guidance. It follows the pattern of the coins lesson: block the ordinary start, start
 * the level with one guest, hold patience, input and timer, then release them together. No extra
 * tutorial guests are added at the end; the rest of the level is planned instead.
 */
#include "tutorial/lessons/TutorialLesson_05_Likes.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

TutorialLesson_05_Likes::TutorialLesson_05_Likes(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_05_Likes, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).disableLevelStart = true; });
    // 2. Level 6 with one guest.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        // The ordinary start was blocked in the step before, so this is the start that counts. One
        // guest is enough, as the lesson follows a single check-in.
        StartLessonLevel(app, *this, 6, OneGuestPlan());
        Flags(app).disableGameTimer = true;
        Flags(app).setDisableSync(true);
    });
    // 3. Patient guests, the input off.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App& app) {
        // The long bubble that follows would otherwise eat into the guest's patience, and the
        // quick check-in could no longer be shown as one.
        FireActionEvents({A::enableGuestsGreenInfinitePatient});
        Flags(app).SetGameInputState(false);
    });
    // 4-7. A quick check-in into the third room, and the like it brings.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.05.01.level6.likesBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr, 5.0f);
    // Asks whether a guest is waiting now and not for the arrival event, which may have passed
    // while the first bubble was open.
    Step(std::nullopt, GuestWaitsForCheckIn,
         Pointing("Tutor.05.02.level6.likesTutor.zidudi.text", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn),
         nullptr, Fire({A::activateCheckInGuest}), 0.1f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.05.03.level6.likesTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelThirdRoomPlace),
         nullptr, Fire({A::activateCheckInToThirdRoom}), 0.4f);
    // Highlights the flying like itself, so this step has to follow the check-in directly.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.05.04.level6.likesBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter,
                {HighlightElemId::flyIndicatorLike}),
         nullptr, nullptr, 0.5f);
    // 8. The level handed over, the rest of it planned anew from 3 s on.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.05.04.01.level6.likesBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // Ends the endless patience before the timer and input return, so the planned guests
             // are played by the normal rules.
             FireActionEvents({A::disableGuestsInfinitePatient});
             Flags(app).disableGameTimer = false;
             Flags(app).SetGameInputState(true);
             // Comes last, when the level is running normally again. The single guest of step 2
             // would not fill the level, so further ones must be planned here.
             PlanRestOfLevel(app, false);
         });
    // 9. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

// Sets up level 6 with 124 coin1 and 4 gems; the list differs from that of lesson 04 in its fourth
// entry, 1 in place of 0.
void TutorialLesson_05_Likes::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 124}, {PlayerItemId::gem, 4}},
                6,
                {2, 1, 1, 1, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
