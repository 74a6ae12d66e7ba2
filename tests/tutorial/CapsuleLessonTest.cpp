// The capsule lesson's short sleep: set as the capsules are powered, gone once the
// tutorial guest has started sleeping, and never left behind by a lesson that ends
// another way (the flags' reset keeps it).
#include <memory>
#include <stdexcept>

#include "TutorialFixture.h"
#include "tutorial/lessons/TutorialLesson_54_CapsulesBubble.h"

namespace TutorialTest {
namespace {

using Lessons::TutorialLesson_54_CapsulesBubble;
using T = TutorialTriggerId;

class CapsuleLessonTest : public TutorialTest {
protected:
    std::shared_ptr<TutorialLesson> Make() {
        static const LessonsMeta registry;
        const auto* entry = registry.Find(LessonId::tutorialLesson_54_CapsulesBubble);
        EXPECT_TRUE(entry && entry->make);
        return entry->make(std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::levelStart));
    }
    // The post action of the step waiting for the trigger.
    static const TutorialLesson::PostAction& PostActionOn(const TutorialLesson& lesson, T trigger) {
        for (const auto& step : lesson.stepInfos())
            if (step.triggerId == trigger) return step.postAction;
        throw std::logic_error("no such step");
    }
};

TEST_F(CapsuleLessonTest, TheShortSleepLastsFromThePoweredCapsulesToTheStartOfTheSleepAndNeverOutlivesTheLesson) {
    auto lesson = Make();
    ASSERT_TRUE(lesson);
    const auto& steps = lesson->stepInfos();
    ASSERT_EQ(steps.size(), 17u);
    // Step 8 taps the capsule button and then sets the short sleep.
    steps[7].postAction(app);
    EXPECT_EQ(flags->timingsSleepInCapsule, TutorialLesson_54_CapsulesBubble::sleepSeconds);
    PostActionOn(*lesson, T::guestStartCapsuleSleep)(app);
    EXPECT_FALSE(flags->timingsSleepInCapsule);

    // Stopped between the button and the sleep: the lesson's end takes the short sleep.
    steps[7].postAction(app);
    flags->SetDefaultFlags();
    ASSERT_TRUE(flags->timingsSleepInCapsule) << "the flags' reset keeps it";
    lesson->OnEnded(app);
    EXPECT_FALSE(flags->timingsSleepInCapsule);
}

}  // namespace
}  // namespace TutorialTest
