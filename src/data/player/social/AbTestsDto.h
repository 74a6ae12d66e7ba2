#pragma once
// The stored A/B test and cohort; each absent when 0.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct AbTestsDto {
    std::optional<int32_t> testId;
    std::optional<int32_t> cohort;

    bool operator==(const AbTestsDto&) const = default;
};

HOTEL_JSON_DECLARE(AbTestsDto)

}  // namespace Model::Players
