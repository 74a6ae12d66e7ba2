#pragma once
// The gift screen's booster lessons: while the screen opens the gift the buttons are
// off, then Zidudi names the booster on the second card, and the lesson ends when the
// gift is collected. The four differ in their text and set-up only.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_06_01_SpeedBoosterCollect final : public TutorialLesson {
public:
    explicit TutorialLesson_06_01_SpeedBoosterCollect(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_10_01_ConfettiCollect final : public TutorialLesson {
public:
    explicit TutorialLesson_10_01_ConfettiCollect(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_14_01_SuperBloomCollect final : public TutorialLesson {
public:
    explicit TutorialLesson_14_01_SuperBloomCollect(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_16_TimeBoosterReward final : public TutorialLesson {
public:
    explicit TutorialLesson_16_TimeBoosterReward(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
