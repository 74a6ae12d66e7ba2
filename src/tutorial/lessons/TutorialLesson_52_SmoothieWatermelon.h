#pragma once
// Hotel 5, level 20: the watermelon smoothie. One guest in the last room orders it; the
// blender's smoothie is finished at the watermelon basket.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_52_SmoothieWatermelon final : public NewStationLesson {
public:
    explicit TutorialLesson_52_SmoothieWatermelon(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
