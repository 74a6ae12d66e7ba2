/*
 * Applies the optional values to the player's tutorial record, each independently of the other.
 */
#include "progress/commands/adm/AdmSetTutorialDataCommand.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Adm {

void AdmSetTutorialDataCommand::Execute(Core::App& app) {
    auto& tutorial = PlayerOf(app).tutorial;
    if (lastCompletedLessonId) tutorial.lastCompletedLessonId = static_cast<int32_t>(*lastCompletedLessonId);
    // Tests whether a flag was given, not whether it is true, so a given false clears the stored
    // flag.
    if (secondChanceTutorialComplete) tutorial.secondChanceTutorialComplete = *secondChanceTutorialComplete;
}

std::vector<Command::Arg> AdmSetTutorialDataCommand::Args() const {
    // A lesson that was not given is journalled as empty text, which keeps it apart from lesson
    // number 0.
    const std::string lesson =
        lastCompletedLessonId ? std::to_string(static_cast<int32_t>(*lastCompletedLessonId)) : std::string();
    return {{"lastCompletedLessonId", lesson},
            {"secondChanceTutorialComplete", ArgText::Of(secondChanceTutorialComplete)}};
}

}  // namespace Core::Commands::Adm
