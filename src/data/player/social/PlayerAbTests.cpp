/*
 * Stores the test and cohort, each left out when 0: test 5 with cohort 0 gives a record with
 * testId alone.
 */
#include "data/player/social/PlayerAbTests.h"

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(AbTestsDto, testId, cohort)

}  // namespace Model::Players

namespace Model::Players::SubStates {

std::optional<AbTestsDto> PlayerAbTests::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    return AbTestsDto{Core::Utils::CommonUtils::IntOrNull(testId), Core::Utils::CommonUtils::IntOrNull(cohort)};
}

}  // namespace Model::Players::SubStates
