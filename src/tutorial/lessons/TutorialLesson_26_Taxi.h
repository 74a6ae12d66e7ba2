#pragma once
// Hotel 2, level 14: the taxi stand. A departing guest comes from the first room to
// the desk; the player checks it out and calls its taxi at the stand.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_26_Taxi final : public NewStationLesson {
public:
    explicit TutorialLesson_26_Taxi(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
