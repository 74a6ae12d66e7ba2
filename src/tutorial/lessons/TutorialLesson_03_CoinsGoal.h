#pragma once
// Level 2 under the first hotel's coins-goal lesson: the cleaner bought on the hotel view
// is delivered, one guest is checked into the third room under guidance, the goal
// slider is shown, and the level is handed over with a few tutorial guests.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_03_CoinsGoal final : public TutorialLesson {
public:
    explicit TutorialLesson_03_CoinsGoal(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
