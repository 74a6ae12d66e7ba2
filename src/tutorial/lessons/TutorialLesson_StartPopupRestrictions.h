#pragma once
// The start-level popup's restriction lessons: one bubble on the level's restriction;
// the popup stays open and usable after it.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_11_NoBanish final : public TutorialLesson {
public:
    explicit TutorialLesson_11_NoBanish(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_12_NoTrash final : public TutorialLesson {
public:
    explicit TutorialLesson_12_NoTrash(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

class TutorialLesson_15_NoExpire final : public TutorialLesson {
public:
    explicit TutorialLesson_15_NoExpire(std::shared_ptr<const LessonStartContext> lctx);
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
