#pragma once
// Hotel 2's second level: three guests who want rooms of different colours, each
// checked in to the room Zidudi points at.

#include <memory>

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_21_ColoredRooms final : public HotelOpeningLesson {
public:
    explicit TutorialLesson_21_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
