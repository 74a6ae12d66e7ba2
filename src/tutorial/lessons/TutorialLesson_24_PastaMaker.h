#pragma once
// Hotel 2, level 8: the kitchen. One guest in the first room orders paella; the
// player taps the kitchen and carries the dish to the room.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_24_PastaMaker final : public NewStationLesson {
public:
    explicit TutorialLesson_24_PastaMaker(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
