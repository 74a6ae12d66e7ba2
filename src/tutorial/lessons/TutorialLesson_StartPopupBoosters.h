#pragma once
// The start-level popup's booster lessons: the booster made free for this start, the
// player switches it on, and the lesson starts the level with that one booster on.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_06_SpeedBooster final : public TutorialLesson {
public:
    explicit TutorialLesson_06_SpeedBooster(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

// It teaches the time booster.
class TutorialLesson_17_SpeedBooster final : public TutorialLesson {
public:
    explicit TutorialLesson_17_SpeedBooster(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
