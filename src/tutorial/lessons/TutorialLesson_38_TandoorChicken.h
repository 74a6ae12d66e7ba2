#pragma once
// Hotel 4, level 3: the tandoor. One guest in the last room orders tandoori chicken; the
// player taps the tandoor once the chicken is done and carries it to the room.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_38_TandoorChicken final : public NewStationLesson {
public:
    explicit TutorialLesson_38_TandoorChicken(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
