#pragma once
// Hotel 5, level 13: the coconut smoothie. One guest in the fourth room orders it; the
// blender's smoothie is finished at the coconut basket.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_51_SmoothieCoconut final : public NewStationLesson {
public:
    explicit TutorialLesson_51_SmoothieCoconut(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
