#pragma once
// Hotel 7, level 1: violet, beige and blue rooms, checked into the first, second and third room.

#include <memory>

#include "tutorial/lessons/ColoredRoomsLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_60_Colored_Rooms final : public ColoredRoomsLesson {
public:
    explicit TutorialLesson_60_Colored_Rooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
