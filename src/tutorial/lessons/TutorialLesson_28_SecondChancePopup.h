#pragma once
// The first second chance: the lesson gives the 20 gems it costs and has the popup
// buy it.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_28_SecondChancePopup final : public TutorialLesson {
public:
    explicit TutorialLesson_28_SecondChancePopup(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
