/*
 * Decides from the player's tutorial record, by numeric lesson id, whether a lesson counts as
 * completed.
 */
#include "dev/LessonCompletion.h"

#include "data/player/Player.h"

namespace Dev {

bool CompletionRecorded(const Model::Players::Player& player, Core::AppModule::Tutorial::LessonId id) {
    const auto& t = player.tutorial;
    switch (static_cast<int32_t>(id)) {
        case 105: return t.achievementBookComplete;
        case 11000: return t.marathonQualifiedComplete;
        case 11100: case 11101: return t.marathonStartComplete;
        case 11200: return t.wardrobeFirstSuit;
        case 11201: return t.wardrobeAvatars;
        case 11300: case 11301: return t.seasonPassStart;
        case 300: return t.secondChanceTutorialComplete;
        // Ids from 10000 up with no case above count as recorded without a look at the record; 16
        // needs lastCompletedLessonId to be 16.
        default: return static_cast<int32_t>(id) >= 10000 || t.lastCompletedLessonId == static_cast<int32_t>(id);
    }
}

}  // namespace Dev
