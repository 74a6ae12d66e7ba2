#pragma once
// Hotel 6, level 1: green, red and blue rooms, checked into the last, second and first room.

#include <memory>

#include "tutorial/lessons/ColoredRoomsLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_53_ColoredRooms final : public ColoredRoomsLesson {
public:
    explicit TutorialLesson_53_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
