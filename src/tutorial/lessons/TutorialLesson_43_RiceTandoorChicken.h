#pragma once
// Hotel 4, level 16: tandoori chicken with rice. One guest in the last room orders it; the
// tandoor's chicken gets its rice at the side-dish station. The side dishes come unshown.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_43_RiceTandoorChicken final : public NewStationLesson {
public:
    explicit TutorialLesson_43_RiceTandoorChicken(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
