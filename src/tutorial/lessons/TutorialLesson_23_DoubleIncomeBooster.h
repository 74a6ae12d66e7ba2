#pragma once
// In the start-level popup of hotel 2's sixth level: the money booster free for
// this start, switched on by the player, and the level started with it alone.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_23_DoubleIncomeBooster final : public TutorialLesson {
public:
    explicit TutorialLesson_23_DoubleIncomeBooster(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
