#pragma once
// Developer lesson 10005: the same loop-start level as lesson 10004, for looking at the
// hotel's skins in it.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TestSkins final : public TutorialLesson {
public:
    explicit TutorialLesson_TestSkins(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
