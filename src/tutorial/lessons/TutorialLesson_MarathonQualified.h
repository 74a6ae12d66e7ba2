#pragma once
// The player has qualified for a marathon: the hand on the refreshed marathon icon opens
// the main popup with the own row walking up, then on its league badge, which opens the
// about-leagues screen. The tutorial's buttons stay off to the lesson's end.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_MarathonQualified final : public TutorialLesson {
public:
    explicit TutorialLesson_MarathonQualified(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
