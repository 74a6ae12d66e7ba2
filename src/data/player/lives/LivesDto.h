#pragma once
// The stored lives; each member is absent when 0.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct LivesDto {
    std::optional<int64_t> livesRefillTimeEnd;     // Unix s when all lives are back
    std::optional<int32_t> extraLives;             // lives above the maximum
    std::optional<int64_t> unlimitedLivesTimeEnd;  // Unix s when unlimited lives end

    bool operator==(const LivesDto&) const = default;
};

HOTEL_JSON_DECLARE(LivesDto)

}  // namespace Model::Players
