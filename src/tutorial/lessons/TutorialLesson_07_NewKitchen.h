#pragma once
// The kitchen on the hotel view: Zev and Zidudi point at the kitchen's place, the player
// buys the sandwich maker in the upgrades popup, pays to have it delivered at once,
// watches it arrive and is sent to the start-level popup. Started by level 8's win it
// waits for the win popup to close and moves the start pane from level 8 to 9.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_07_NewKitchen final : public TutorialLesson {
public:
    explicit TutorialLesson_07_NewKitchen(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
