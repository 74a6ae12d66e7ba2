#include "tutorial/lessons/TutorialLesson_14_SuperBloom.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

TutorialLesson_14_SuperBloom::TutorialLesson_14_SuperBloom(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_14_SuperBloom, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { StepKit::Flags(app).DisableLevelStart(); });
    // 2. Level 24 with no guests, its first room shut, its last three dirty, the stations idle.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        StartLessonLevel(app, *this, 24, {},
                         [] { FireActionEvents({A::closeFirstRoomDoor, A::makeLastThreeRoomsDirty}); }, std::nullopt,
                         ContextBoosters(*this));
        StepKit::Flags(app).disableEntitiesProduce = true;
        StepKit::Flags(app).SetGameInputState(false);
        StepKit::Flags(app).SetGameTimerState(false);
    });
    // 3-4. The super-bloom button; a sandwich guest while the stations stay idle 8 s.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble("Tutor.14.01.level24.genieBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                {HighlightElemId::uiSuperBloomButton}),
         nullptr, Fire({A::addTutorialSandwichGuest}), 0.1f);
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { StepKit::Flags(app).disableEntitiesProduce = false; },
         8.0f);
    // 5-6. A coffee guest, straight into the first room.
    Step(std::nullopt, GuestWaitsForCheckIn, nullptr, nullptr, Fire({A::addTutorialCoffeeGuest}));
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    // 7-8. The super bloom on both.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.14.02.level24.genieTutor.zidudi.text", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::uiSuperBloomButton),
         nullptr, Fire({A::useSuperBloomBooster}), 1.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.14.03.level24.genieBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             StepKit::Flags(app).SetGameInputState(true);
             StepKit::Flags(app).SetGameTimerState(true);
             PlanRestOfLevel(app, true);
         },
         1.0f);
    // 9. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_14_SuperBloom::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 610}, {PlayerItemId::gem, 28}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::superBloom, 3}, {PlayerItemId::speedBooster, 3}},
                24,
                {2, 2, 1, 1, 1, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
