#pragma once
// The A/B test the player takes part in and the player's cohort; 0 means none.

#include <cstdint>
#include <optional>

#include "data/player/social/AbTestsDto.h"

namespace Model::Players::SubStates {

class PlayerAbTests {
public:
    int32_t testId = 0;
    int32_t cohort = 0;

    explicit PlayerAbTests(const std::optional<AbTestsDto>& dto)
        : testId(dto ? dto->testId.value_or(0) : 0), cohort(dto ? dto->cohort.value_or(0) : 0) {}

    bool IsEmpty() const { return testId == 0 && cohort == 0; }
    // None when empty.
    std::optional<AbTestsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
