#pragma once
// Developer lesson 10006: the start-level popup opens 3.1 s after the start; Zidudi
// points at its start button (a tap anywhere closes the balloon while the button is
// not on screen yet), then the popup closes and the current level starts.

#include <functional>
#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TestTutorialHighlight final : public TutorialLesson {
public:
    explicit TutorialLesson_TestTutorialHighlight(std::shared_ptr<const LessonStartContext> lctx);

private:
    // Waits the seconds of game-scaled frame time, then calls the action.
    static void InvokeDelayed(float delaySeconds, std::function<void()> action);
};

}  // namespace Core::AppModule::Tutorial::Lessons
