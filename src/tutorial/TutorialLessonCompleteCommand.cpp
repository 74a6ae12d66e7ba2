/*
 * Applies a finished lesson to the player's tutorial record. Execute dereferences the lesson
 * without a check, so Validate, which refuses a null one, has to pass first.
 */
#include "tutorial/TutorialLessonCompleteCommand.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/EnumNames.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::Commands::Main {

using Core::AppModule::Tutorial::LessonId;

bool TutorialLessonCompleteCommand::Validate(Core::App& app) const {
    (void)app;
    return tutorialLesson && !tutorialLesson->isDemoLesson;
}

void TutorialLessonCompleteCommand::Execute(Core::App& app) {
    auto& tutorial = app.player()->tutorial;
    const auto id = static_cast<int32_t>(tutorialLesson->lessonId);
    // The ids listed here must not reach lastCompletedLessonId: 11200 would lift it so high that
    // no lesson with a smaller id could raise it again.
    switch (id) {
        case 105: tutorial.achievementBookComplete = true; break;
        case 300: tutorial.secondChanceTutorialComplete = true; break;
        case 11000: tutorial.marathonQualifiedComplete = true; break;
        case 11100:
        case 11101: tutorial.marathonStartComplete = true; break;
        case 11200: tutorial.wardrobeFirstSuit = true; break;
        case 11201: tutorial.wardrobeAvatars = true; break;
        case 11300:
        case 11301: tutorial.seasonPassStart = true; break;
        default:
            // With 890 on record, lesson 900 makes it 900, while repeating lesson 500 leaves 890
            // in place.
            if (id > tutorial.lastCompletedLessonId) tutorial.lastCompletedLessonId = id;
    }
}

std::vector<Command::Arg> TutorialLessonCompleteCommand::Args() const {
    return {{"lessonId", std::string(Core::Utils::EnumName(tutorialLesson->lessonId))}};
}

}  // namespace Core::Commands::Main
