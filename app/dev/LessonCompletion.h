#pragma once
// Whether the player record holds a lesson as completed: the achievement book's, the
// first second chance's and the live features' lessons set a flag of their own, the
// rest the last completed lesson's id.

#include "common/TutorialIds.h"

namespace Model::Players {
class Player;
}

namespace Dev {

bool LessonCompletionRecorded(const Model::Players::Player& player, Core::AppModule::Tutorial::LessonId id);

}  // namespace Dev
