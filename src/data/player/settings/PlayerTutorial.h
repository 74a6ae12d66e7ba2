#pragma once
// The tutorial's progress: the last lesson completed and the special lessons done.

#include <cstdint>
#include <optional>

#include "data/player/settings/TutorialDto.h"

namespace Model::Players::SubStates {

class PlayerTutorial {
public:
    int32_t lastCompletedLessonId = 0;  // the lesson's integer id; 0 when none
    bool secondChanceTutorialComplete = false;
    bool marathonStartComplete = false;
    bool marathonQualifiedComplete = false;
    bool achievementBookComplete = false;
    bool wardrobeAvatars = false;
    bool wardrobeFirstSuit = false;
    bool seasonPassStart = false;

    explicit PlayerTutorial(const std::optional<TutorialDto>& dto);

    bool IsEmpty() const;
    // None when empty.
    std::optional<TutorialDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
