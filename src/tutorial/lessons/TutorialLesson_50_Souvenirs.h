#pragma once
// Hotel 5's souvenir rack: a guest checked in to the second room stops at the rack on
// the way and orders there; the tap on the rack serves the order, and the level is
// handed back.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_50_Souvenirs final : public NewStationLesson {
public:
    explicit TutorialLesson_50_Souvenirs(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
