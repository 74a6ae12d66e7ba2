#pragma once
// A lesson's completion as the player record keeps it: a flag of its own for the
// achievement book's, the second chance's and the live features' lessons, the last
// completed id for the rest.

#include "common/TutorialIds.h"

namespace Model::Players {
class Player;
}

namespace Dev {

bool CompletionRecorded(const Model::Players::Player& player, Core::AppModule::Tutorial::LessonId id);

}  // namespace Dev
