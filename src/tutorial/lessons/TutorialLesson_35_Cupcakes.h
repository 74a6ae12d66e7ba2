#pragma once
// Hotel 3, level 20: the cupcakes, delivered and pointed at; no tutorial guest.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_35_Cupcakes final : public NewStationLesson {
public:
    explicit TutorialLesson_35_Cupcakes(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
