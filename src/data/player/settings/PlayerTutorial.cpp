/*
 * Copies the tutorial progress between its stored record and plain members, where an absent value
 * reads as 0 or false. IsEmpty decides whether ToDto writes a record, so a new flag has to be
 * added to the JSON list, the constructor, IsEmpty and ToDto alike.
 */
#include "data/player/settings/PlayerTutorial.h"

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(TutorialDto, lastCompletedLessonId, secondChanceTutorialComplete, marathonStartComplete,
                         marathonQualifiedComplete, achievementBookComplete, wardrobeAvatars, wardrobeFirstSuit,
                         seasonPassStart)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerTutorial::PlayerTutorial(const std::optional<TutorialDto>& dto) {
    if (!dto) return;
    lastCompletedLessonId = dto->lastCompletedLessonId.value_or(0);
    secondChanceTutorialComplete = dto->secondChanceTutorialComplete.value_or(false);
    marathonStartComplete = dto->marathonStartComplete.value_or(false);
    marathonQualifiedComplete = dto->marathonQualifiedComplete.value_or(false);
    achievementBookComplete = dto->achievementBookComplete.value_or(false);
    wardrobeAvatars = dto->wardrobeAvatars.value_or(false);
    wardrobeFirstSuit = dto->wardrobeFirstSuit.value_or(false);
    seasonPassStart = dto->seasonPassStart.value_or(false);
}

// A flag left out of this test would be lost for a player who has nothing else set, because ToDto
// would then return no record.
bool PlayerTutorial::IsEmpty() const {
    return lastCompletedLessonId == 0 && !secondChanceTutorialComplete && !marathonStartComplete &&
           !marathonQualifiedComplete && !achievementBookComplete && !wardrobeAvatars && !wardrobeFirstSuit &&
           !seasonPassStart;
}

std::optional<TutorialDto> PlayerTutorial::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    using Core::Utils::CommonUtils;
    // The values are matched to TutorialDto by position, and seven neighbours share one type, so a
    // swapped pair would still compile. With lesson 0 and only seasonPassStart set, the record
    // holds the 0 and that one flag.
    return TutorialDto{lastCompletedLessonId,
                       CommonUtils::TrueOrNull(secondChanceTutorialComplete),
                       CommonUtils::TrueOrNull(marathonStartComplete),
                       CommonUtils::TrueOrNull(marathonQualifiedComplete),
                       CommonUtils::TrueOrNull(achievementBookComplete),
                       CommonUtils::TrueOrNull(wardrobeAvatars),
                       CommonUtils::TrueOrNull(wardrobeFirstSuit),
                       CommonUtils::TrueOrNull(seasonPassStart)};
}

}  // namespace Model::Players::SubStates
