#pragma once
// Hotel 8, level 12: marshmallows. The planned guest in the third room orders a
// marshmallow cocktail: a cocktail from the machine turned at the marshmallow station.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_72_Marshmallows final : public TakeoverLesson {
public:
    explicit tutorialLesson_72_Marshmallows(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
