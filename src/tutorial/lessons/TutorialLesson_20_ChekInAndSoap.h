#pragma once
// Hotel 2's first level: one guest checked in to the last room and out again, and
// the soap from the laundry for the room he left; then a second guest and the level
// handed over.

#include <memory>

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_20_ChekInAndSoap final : public HotelOpeningLesson {
public:
    explicit TutorialLesson_20_ChekInAndSoap(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
