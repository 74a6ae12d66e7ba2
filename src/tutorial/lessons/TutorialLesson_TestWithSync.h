#pragma once
// Developer lessons 10002 and 10003: one balloon, then a wait for a trigger nothing
// raises, so the lesson runs until it is stopped; 10003 holds saving meanwhile.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TestWithSync final : public TutorialLesson {
public:
    explicit TutorialLesson_TestWithSync(std::shared_ptr<const LessonStartContext> lctx);
};

class TutorialLesson_TestWithoutSync final : public TutorialLesson {
public:
    explicit TutorialLesson_TestWithoutSync(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
