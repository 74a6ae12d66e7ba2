#pragma once
// Hotel 3's first level: the colour-room check-ins of hotel 2 with the castle's
// own balloons.

#include <memory>

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_29_ColoredRooms final : public HotelOpeningLesson {
public:
    explicit TutorialLesson_29_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
