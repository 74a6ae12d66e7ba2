#pragma once
// After the last level of hotel 4: my hotels scrolls to the new region, its
// next-region button is pressed and the region's first hotel opened behind the fading
// black screen.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_45_MovingToZudevIdadid final : public TutorialLesson {
public:
    explicit TutorialLesson_45_MovingToZudevIdadid(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
