#pragma once
// Hotel 8, level 14: mustard. The added guest in the third room orders a mustard
// black burger: a burger from the oven turned at the mustard station.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_73_BurgerSauce final : public TakeoverLesson {
public:
    explicit tutorialLesson_73_BurgerSauce(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
