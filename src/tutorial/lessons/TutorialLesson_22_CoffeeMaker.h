#pragma once
// Hotel 2, level 4: the sangria pot. One guest in the last room orders sangria; the
// player taps the pot once it has poured and carries the glass to the room.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_22_CoffeeMaker final : public NewStationLesson {
public:
    explicit TutorialLesson_22_CoffeeMaker(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
