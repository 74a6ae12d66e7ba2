#pragma once
// Hotel 6, level 17: cinnamon buns, in the course of the waffles lesson: the planned
// guest takes the second room and orders a coffee with buns.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_59_CinnamonBuns final : public TakeoverLesson {
public:
    explicit TutorialLesson_59_CinnamonBuns(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
