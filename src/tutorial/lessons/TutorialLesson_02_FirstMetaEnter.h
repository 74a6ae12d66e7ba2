#pragma once
// The first visit of the hotel view after the first level: the player opens the
// upgrades popup, buys the sandwich maker, closes the popup and taps the start-level
// button; the level start it raises at its end starts the next lesson, which starts
// level 2.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_02_FirstMetaEnter final : public TutorialLesson {
public:
    explicit TutorialLesson_02_FirstMetaEnter(std::shared_ptr<const LessonStartContext> lctx);

    void OnPostAction(Core::App& app) override;
    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
