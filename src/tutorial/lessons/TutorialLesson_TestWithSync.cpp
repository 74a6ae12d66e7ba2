/*
 * Two lessons of the same shape: a balloon, then a bare step on the finishTest trigger that keeps
 * the lesson running. They differ in id, text and one flag, which the second sets through its
 * balloon step.
 */
#include "tutorial/lessons/TutorialLesson_TestWithSync.h"

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "tutorial/lessons/DevLessonSteps.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace DevLessonSteps;

TutorialLesson_TestWithSync::TutorialLesson_TestWithSync(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestWithSync, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr,
         Balloon("Тестовый урок: он ждёт вечно, пока его не остановят. Сохранение не задерживается."), nullptr,
         nullptr);
    // The step has no balloon and no action: its whole work is to keep the lesson from reaching
    // its end.
    Step(TutorialTriggerId::finishTest, nullptr, nullptr, nullptr, nullptr);
}

TutorialLesson_TestWithoutSync::TutorialLesson_TestWithoutSync(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestWithoutSync, std::move(lctx), true, {}, {}) {
    // The flag is raised by the balloon step's action, so it is already set when the lesson
    // settles into its long wait on the next step.
    Step(std::nullopt, nullptr,
         Balloon("Тестовый урок: он ждёт вечно, пока его не остановят. Сохранение задерживается до конца урока."),
         nullptr, [](Core::App& app) { app.tutorialModule->tutorAppFlags().setDisableSync(true); });
    Step(TutorialTriggerId::finishTest, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace Core::AppModule::Tutorial::Lessons
