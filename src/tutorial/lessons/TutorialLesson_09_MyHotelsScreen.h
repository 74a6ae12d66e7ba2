#pragma once
// The my-hotels screen on the hotel view: opened from its button, and the first
// hotel's slot tapped twice; the chapter progress is animated after the lesson.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_09_MyHotelsScreen final : public TutorialLesson {
public:
    explicit TutorialLesson_09_MyHotelsScreen(std::shared_ptr<const LessonStartContext> lctx);

    void OnPostAction(Core::App& app) override;
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
