#pragma once
// Level 3 under the two-hands lesson: the coffee maker arrives, Zev carries soap in
// both hands and drops the right one, and a coffee guest in the first room is served.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_04_HandsAndCoffee final : public TutorialLesson {
public:
    explicit TutorialLesson_04_HandsAndCoffee(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
