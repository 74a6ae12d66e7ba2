#pragma once
// The stored tutorial progress; the lesson id is written as its integer value.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct TutorialDto {
    std::optional<int32_t> lastCompletedLessonId;  // written, also 0, whenever the record is
    std::optional<bool> secondChanceTutorialComplete;
    std::optional<bool> marathonStartComplete;
    std::optional<bool> marathonQualifiedComplete;
    std::optional<bool> achievementBookComplete;
    std::optional<bool> wardrobeAvatars;
    std::optional<bool> wardrobeFirstSuit;
    std::optional<bool> seasonPassStart;

    bool operator==(const TutorialDto&) const = default;
};

HOTEL_JSON_DECLARE(TutorialDto)

}  // namespace Model::Players
