#pragma once
// Hotel 3, level 3: the mulled-wine pot, delivered and pointed at; no tutorial guest.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_30_CoffeeMaker final : public NewStationLesson {
public:
    explicit TutorialLesson_30_CoffeeMaker(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
