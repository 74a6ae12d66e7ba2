#pragma once
// On the gift screen of hotel 2's eleventh level: the second gift and its booster
// token, whose card turns only after the first balloon.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_25_Tokens final : public TutorialLesson {
public:
    explicit TutorialLesson_25_Tokens(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
