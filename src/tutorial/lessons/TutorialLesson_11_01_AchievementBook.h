#pragma once
// The achievement book on the hotel view: under the hotel view's black veil a popup
// hands the book's icon over, the book is opened from its button and the first
// achievement's reward collected. The lesson's end raises the hotel view's start event.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_11_01_AchievementBook final : public TutorialLesson {
public:
    explicit TutorialLesson_11_01_AchievementBook(std::shared_ptr<const LessonStartContext> lctx);

    void OnPostAction(Core::App& app) override;
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
