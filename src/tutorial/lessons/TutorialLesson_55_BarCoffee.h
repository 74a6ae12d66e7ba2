#pragma once
// Hotel 6, level 3: the coffee machine. One planned guest takes the second room and
// orders a coffee; the player brews it at the new machine and brings it over.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_55_BarCoffee final : public TakeoverLesson {
public:
    explicit TutorialLesson_55_BarCoffee(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
