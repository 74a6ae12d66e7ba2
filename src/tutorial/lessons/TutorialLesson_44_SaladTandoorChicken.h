#pragma once
// Hotel 4, level 21: tandoori chicken with salad. One guest in the last room orders it; the
// tandoor's chicken gets its salad at the side-dish station.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_44_SaladTandoorChicken final : public NewStationLesson {
public:
    explicit TutorialLesson_44_SaladTandoorChicken(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
