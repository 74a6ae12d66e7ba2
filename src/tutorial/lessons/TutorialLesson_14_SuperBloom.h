#pragma once
// Level 24 under the super-bloom lesson: two waiting guests, the stations idle at
// first, and the super-bloom booster tapped on them.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_14_SuperBloom final : public TutorialLesson {
public:
    explicit TutorialLesson_14_SuperBloom(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
