#pragma once
// Records a finished lesson: the live features', the achievement book's and the second
// chance's lessons set their own flag; every other lesson raises the last completed
// lesson id, never lowers it. Demo lessons are refused.

#include <memory>

#include "progress/commands/Command.h"

namespace Core::AppModule::Tutorial::Lessons {
class TutorialLesson;
}

namespace Core::Commands::Main {

class TutorialLessonCompleteCommand final : public Command {
public:
    explicit TutorialLessonCompleteCommand(std::shared_ptr<const Core::AppModule::Tutorial::Lessons::TutorialLesson> lesson)
        : tutorialLesson(std::move(lesson)) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const std::shared_ptr<const Core::AppModule::Tutorial::Lessons::TutorialLesson> tutorialLesson;
};

}  // namespace Core::Commands::Main
