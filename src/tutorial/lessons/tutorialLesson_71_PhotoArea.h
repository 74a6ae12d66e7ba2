#pragma once
// Hotel 8, level 8: the photo area. A photo guest is put straight into the third room
// and sent to the check-out; after it, the guest waits at the photo area until Zidudi
// takes its photo at the camera.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_71_PhotoArea final : public TakeoverLesson {
public:
    explicit tutorialLesson_71_PhotoArea(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
