#include "tutorial/lessons/TutorialLesson_TestSkins.h"

#include "tutorial/lessons/TutorialLesson_TestItems.h"

namespace Core::AppModule::Tutorial::Lessons {

TutorialLesson_TestSkins::TutorialLesson_TestSkins(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestSkins, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        TutorialLesson_TestItems::StartLoopLevel(app, LessonId::tutorialLesson_TestSkins, nullptr);
    });
}

}  // namespace Core::AppModule::Tutorial::Lessons
