#pragma once
// The first lesson every new player sees: it starts level 1 with a single guest,
// freezes the level's input and timer, and walks the player through one guest's whole
// stay (check-in to the second room, check-out, soap from the laundry, the cleaning),
// points at the goal slider and the guest counter, then hands the level over and waits
// for the win.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_01_FirstLevel final : public TutorialLesson {
public:
    explicit TutorialLesson_01_FirstLevel(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
