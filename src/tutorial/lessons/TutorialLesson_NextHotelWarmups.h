#pragma once
// The next-hotel warm-ups on the hotel view: four bubbles that announce the next hotel,
// and two more a level later. The buttons stay off until the lesson ends.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_18_NextHotelWarmup final : public TutorialLesson {
public:
    explicit TutorialLesson_18_NextHotelWarmup(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_19_NextHotelWarmup final : public TutorialLesson {
public:
    explicit TutorialLesson_19_NextHotelWarmup(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
