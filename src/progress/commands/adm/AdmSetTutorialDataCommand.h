#pragma once
// Replaces the player's last completed lesson and the second-chance lesson's flag;
// a value not given leaves its field as it is.

#include <optional>

#include "common/TutorialIds.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetTutorialDataCommand final : public Command {
public:
    AdmSetTutorialDataCommand(std::optional<Core::AppModule::Tutorial::LessonId> lastCompletedLessonId,
                              std::optional<bool> secondChanceTutorialComplete)
        : lastCompletedLessonId(lastCompletedLessonId), secondChanceTutorialComplete(secondChanceTutorialComplete) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    std::optional<Core::AppModule::Tutorial::LessonId> lastCompletedLessonId;
    std::optional<bool> secondChanceTutorialComplete;
};

}  // namespace Core::Commands::Adm
