#pragma once
// Hotel 3, level 23: the cakes, delivered and pointed at; no tutorial guest.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_36_Cakes final : public NewStationLesson {
public:
    explicit TutorialLesson_36_Cakes(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
