#pragma once
// On the gift screen of hotel 2's sixth level: one balloon on the third gift, the
// money booster.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_23_01_DoubleIncomeBoosterCollect final : public TutorialLesson {
public:
    explicit TutorialLesson_23_01_DoubleIncomeBoosterCollect(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
