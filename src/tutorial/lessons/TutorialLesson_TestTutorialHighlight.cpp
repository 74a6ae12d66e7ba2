/*
 * Tests a balloon that points at a button not yet on screen. The first step only schedules the
 * popup's opening, so the balloon step can come up before the popup exists; after the balloon the
 * popup is closed and a level started.
 */
#include "tutorial/lessons/TutorialLesson_TestTutorialHighlight.h"

#include "common/App.h"
#include "common/Main.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "tutorial/lessons/DevLessonSteps.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace DevLessonSteps;
using View::Components::HighlightElemId;

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle by the time it is called. It is called unchecked, so it must not be empty.
Platform::Task<void> AfterDelay(float delaySeconds, std::function<void()> action) {
    co_await Platform::Delay(delaySeconds);
    action();
}

}  // namespace

TutorialLesson_TestTutorialHighlight::TutorialLesson_TestTutorialHighlight(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestTutorialHighlight, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App&) {
        InvokeDelayed(3.1f, [] { FireActionEvents({TutorialActionId::openStartLevelPopup}); });
    });
    Step(std::nullopt, nullptr,
         Balloon("Сейчас откроется окно старта уровня: нажми на кнопку старта!", Avatar::zidudi,
                 AvatarPlace::MiddleLeft, {HighlightElemId::startLevelPopupStartButton}, ExitRule::tapOnElement, true),
         nullptr, [](Core::App& app) {
             // The popup is closed before the level start is launched; without a main, only the
             // closing happens.
             FireActionEvents({TutorialActionId::closeStartLevelPopup});
             if (auto* main = app.main()) main->StartPlayerLevel(Core::PlayerLevelStart{}).Forget();
         });
}

void TutorialLesson_TestTutorialHighlight::InvokeDelayed(float delaySeconds, std::function<void()> action) {
    AfterDelay(delaySeconds, std::move(action)).Forget();
}

}  // namespace Core::AppModule::Tutorial::Lessons
