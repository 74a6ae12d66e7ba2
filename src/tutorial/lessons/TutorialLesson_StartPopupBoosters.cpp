/*
 * Teaches a booster on the start-level popup and then starts the level itself. Each constructor
 * describes its booster in a BoosterLesson, and BoosterScript turns that into four steps: grant,
 * pause, switch on, start. The description lives only during the constructor call, so what the
 * later actions need is copied into them. AdmSetup applies a matching player state apart from the
 * script.
 */
#include "tutorial/lessons/TutorialLesson_StartPopupBoosters.h"

#include "common/App.h"
#include "common/Main.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using Model::Players::PlayerItemId;
using A = TutorialActionId;

// The booster, its pane, its activating action and its flags all have to mean the same booster;
// nothing checks them against each other.
struct BoosterLesson {
    PlayerItemId booster;
    const char* pointText;
    AvatarPlace pointPlace;
    HighlightElemId pane;
    A activate;
    const char* startText;
    // What the level is started with, set on its own and not read back from the popup. The first
    // flag stands for the speed booster and the second for the time booster.
    Model::Game::ActiveBoosters boosters;
};

// Both callers pass a temporary, gone before any step runs. The actions therefore capture the
// booster and the flags by value; capturing b by reference would leave them dangling.
void BoosterScript(TutorialLesson& lesson, const BoosterLesson& b) {
    // 1. The buttons off; the booster free for this start before its pane is pointed at.
    lesson.Step(
        std::nullopt, nullptr, nullptr,
        [booster = b.booster](Core::App& app, const std::any&) {
            TutorialLesson::DisableBtns();
            Flags(app).AddTutorialBooster(booster);
        },
        nullptr);
    // 2. A second's pause.
    lesson.Step(std::nullopt, nullptr, nullptr, nullptr, nullptr, 1.0f);
    // 3. The booster switched on.
    lesson.Step(std::nullopt, nullptr, Pointing(b.pointText, Avatar::zidudi, b.pointPlace, b.pane), nullptr,
                Fire({b.activate}), 0.2f);
    // 4. The level started with that one booster on, an ordinary generated level.
    lesson.Step(std::nullopt, nullptr,
                Pointing(b.startText, Avatar::zidudi, AvatarPlace::MiddleLeft, HighlightElemId::startLevelPopupStartButton),
                nullptr,
                [boosters = b.boosters](Core::App& app) {
                    // The popup is closed before the level start is requested. Only the boosters
                    // are set in the request, and its other fields keep their defaults.
                    TutorialLesson::FireActionEvents({A::closeStartLevelPopup});
                    Core::PlayerLevelStart start;
                    start.boosters = boosters;
                    // The start runs on by itself: its result is dropped with Forget, so the step
                    // does not wait for the level.
                    app.main()->StartPlayerLevel(std::move(start)).Forget();
                },
                0.3f);
}

}  // namespace

TutorialLesson_06_SpeedBooster::TutorialLesson_06_SpeedBooster(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_06_SpeedBooster, std::move(lctx), false, {}, {}) {
    BoosterScript(*this, {PlayerItemId::speedBooster, "Tutor.06.01.useBooster1Tutor.zidudi.text1", AvatarPlace::LowerRight,
                          HighlightElemId::startLevelPopupSpeedBooster, A::activateSpeedBooster,
                          "Tutor.06.02.useBooster1Tutor.zidudi.text2", Model::Game::ActiveBoosters{true, false, false}});
}

void TutorialLesson_06_SpeedBooster::AdmSetup(Core::App& app) {
    // The state after the speed booster's gift: 3 in stock at level 7, with the same coins as
    // TutorialLesson_06_01_SpeedBoosterCollect and 7 gems instead of 4.
    Apply(app, {{{PlayerItemId::coin1, 138}, {PlayerItemId::gem, 7}, {PlayerItemId::speedBooster, 3}},
                7,
                {2, 1, 1, 1, 1, 0, 1}});
}

// The lesson id names the time booster, unlike the class, and the id, the pane, the action and the
// flags below agree with each other.
TutorialLesson_17_SpeedBooster::TutorialLesson_17_SpeedBooster(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_17_TimeBooster, std::move(lctx), false, {}, {}) {
    BoosterScript(*this, {PlayerItemId::timeBooster, "Tutor.17.01.useBooster2Tutor.zidudi.text1", AvatarPlace::UpperRight,
                          HighlightElemId::startLevelPopupTimeBooster, A::activateTimeBooster,
                          "Tutor.17.02.useBooster2Tutor.zidudi.text2", Model::Game::ActiveBoosters{false, true, false}});
}

void TutorialLesson_17_SpeedBooster::AdmSetup(Core::App& app) {
    // Time boosters are now in stock, 3 of them, next to the items of
    // TutorialLesson_16_TimeBoosterReward; the gems rise from 28 to 34.
    Apply(app, {{{PlayerItemId::coin1, 102}, {PlayerItemId::gem, 34}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::superBloom, 3}, {PlayerItemId::speedBooster, 3}, {PlayerItemId::timeBooster, 3}},
                28,
                {2, 2, 1, 1, 2, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
