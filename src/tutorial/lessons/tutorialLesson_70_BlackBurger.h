#pragma once
// Hotel 8, level 6: the oven and the black burger. The level starts without planned
// guests; after the opening bubble one guest comes and is put into the third room.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_70_BlackBurger final : public TakeoverLesson {
public:
    explicit tutorialLesson_70_BlackBurger(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
