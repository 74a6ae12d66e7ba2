#pragma once
// Hotel 7, level 6: the kneading machine and the rum baba, in the course of the
// milkshake lesson: one added guest in the first room, the machine tapped at once.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_63_KneadingMachine final : public TakeoverLesson {
public:
    explicit TutorialLesson_63_KneadingMachine(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
