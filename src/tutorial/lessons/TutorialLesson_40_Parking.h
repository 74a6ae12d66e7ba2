#pragma once
// Hotel 4's valet parking: a guest arrives by car, the tap on the parking hands the car
// to the valet while Zev comments over his head, and the level is handed back.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_40_Parking final : public NewStationLesson {
public:
    explicit TutorialLesson_40_Parking(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
