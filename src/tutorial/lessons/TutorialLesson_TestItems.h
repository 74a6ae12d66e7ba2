#pragma once
// Developer lesson 10004: the current hotel's loop-start level with its recommended
// upgrades, an empty plan and the level timer stopped, with the item test pane over it;
// a coffee guest of unending patience comes in and is put in the first room, whose door
// was closed at the start.

#include <functional>
#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_TestItems final : public TutorialLesson {
public:
    explicit TutorialLesson_TestItems(std::shared_ptr<const LessonStartContext> lctx);

    // Starts the current hotel's first loop level, planned and played with the upgrades
    // recommended for it, with no boosters and an empty plan, for the running lesson.
    static void StartLoopLevel(Core::App& app, LessonId runningLesson, std::function<void()> onGamePreparedToStart);
};

}  // namespace Core::AppModule::Tutorial::Lessons
