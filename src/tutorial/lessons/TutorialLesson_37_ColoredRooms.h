#pragma once
// Hotel 4's first level: the goal slider first, then the colour-room check-ins,
// and the rest of the level planned after the closing balloon.

#include <memory>

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_37_ColoredRooms final : public HotelOpeningLesson {
public:
    explicit TutorialLesson_37_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
