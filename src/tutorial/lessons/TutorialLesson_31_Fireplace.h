#pragma once
// Hotel 3's fireplace: a frozen guest enters and sits by the fireplace, Zev fetches
// firewood and puts it into the firebox, Zidudi lights the fire and the guest thaws;
// the level is handed back with its rest planned.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_31_Fireplace final : public NewStationLesson {
public:
    explicit TutorialLesson_31_Fireplace(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
