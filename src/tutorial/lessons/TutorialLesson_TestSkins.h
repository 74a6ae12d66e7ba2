#pragma once
// Developer lesson 10005: the same loop-start level as lesson 10004, with the skins test
// pane over it for trying the wardrobe's skins on.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TestSkins final : public TutorialLesson {
public:
    explicit TutorialLesson_TestSkins(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
