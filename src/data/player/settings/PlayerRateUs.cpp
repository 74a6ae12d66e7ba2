/*
 * Stores the rating as a single JSON member, `rated`, and yields no record at all until the player
 * has rated.
 */
#include "data/player/settings/PlayerRateUs.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(RateUsDto, rated)

}  // namespace Model::Players

namespace Model::Players::SubStates {

std::optional<RateUsDto> PlayerRateUs::ToDto() const {
    if (!rated) return std::nullopt;
    RateUsDto dto;
    dto.rated = true;
    return dto;
}

}  // namespace Model::Players::SubStates
