#pragma once
// Level 6 under the likes lesson: one guest served quickly shows the like it gives,
// and the rest of the level is planned anew.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_05_Likes final : public TutorialLesson {
public:
    explicit TutorialLesson_05_Likes(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
