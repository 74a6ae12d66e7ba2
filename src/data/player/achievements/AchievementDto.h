#pragma once
// One stored achievement progress.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct AchievementDto {
    std::string id;  // the AchievementId name
    int32_t stage = 0;
    int32_t progress = 0;
    std::optional<bool> resetAfterRestart;  // true or absent
    std::optional<int64_t> resetTimeEnd;     // Unix s
    std::optional<bool> notified;            // true or absent

    bool operator==(const AchievementDto&) const = default;
};

HOTEL_JSON_DECLARE(AchievementDto)

}  // namespace Model::Players
