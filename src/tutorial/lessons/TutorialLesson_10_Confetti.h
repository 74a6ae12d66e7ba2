#pragma once
// Level 10 under the confetti lesson: a sandwich guest waits in the first room with
// red patience, the confetti booster turns it green, and the guest is served.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_10_Confetti final : public TutorialLesson {
public:
    explicit TutorialLesson_10_Confetti(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
