#pragma once
// Hotel 4's show: the stage limited to three shows, the first started at once and
// performed by Zidudi at the tap on the stage; the level is handed back and the stage is
// pointed at once more when the level's final show is asked for.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_41_Show final : public NewStationLesson {
public:
    explicit TutorialLesson_41_Show(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
