#pragma once
// Hotel 8, level 1: grey, blue and black rooms, checked into the last, fourth and second room.

#include <memory>

#include "tutorial/lessons/ColoredRoomsLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_66_ColoredRooms final : public ColoredRoomsLesson {
public:
    explicit TutorialLesson_66_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
