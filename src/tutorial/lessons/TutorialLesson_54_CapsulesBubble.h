#pragma once
// Hotel 6, level 2: the sleep capsules. One capsule guest is checked into the last
// capsule, the capsules are powered with their button, the guest sleeps a short five
// seconds, checks out, and Zev cleans the capsule.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"
#include "tutorial/lessons/TriggerTally.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_54_CapsulesBubble final : public TakeoverLesson {
public:
    // The tutorial guest's sleep in the capsule.
    static constexpr float sleepSeconds = 5;

    explicit TutorialLesson_54_CapsulesBubble(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
    // The short sleep never outlives the lesson, however it ends: the flags' reset
    // keeps it, and a lesson stopped between the button and the sleep would leave
    // every later capsule guest of the level sleeping five seconds.
    void OnEnded(Core::App& app) override;

private:
    // The guest reaches the desk during the long wait before the first bubble.
    std::shared_ptr<TriggerTally> tally = std::make_shared<TriggerTally>();
};

}  // namespace Core::AppModule::Tutorial::Lessons
