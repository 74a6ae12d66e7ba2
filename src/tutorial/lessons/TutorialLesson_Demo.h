#pragma once
// Developer lesson 10000: balloons by both characters in every place, a highlight of
// an element that is never on screen, highlights of the coins and gems panes and the
// upgrades button, and a tap on the my-hotels button that opens my hotels.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_Demo final : public TutorialLesson {
public:
    explicit TutorialLesson_Demo(std::shared_ptr<const LessonStartContext> lctx);

private:
    void Hello(View::Components::TutorialKit::Avatar avatar, View::Components::TutorialKit::AvatarPlace place);
};

}  // namespace Core::AppModule::Tutorial::Lessons
