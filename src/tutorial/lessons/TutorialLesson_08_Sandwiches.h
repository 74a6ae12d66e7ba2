#pragma once
// Level 9 under the kitchen lesson: the sandwich maker is unlocked and one sandwich
// guest in the first room is served from it under guidance.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_08_Sandwiches final : public TutorialLesson {
public:
    explicit TutorialLesson_08_Sandwiches(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
