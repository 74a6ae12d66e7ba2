/*
 * Converts the social login between its stored record and live state, in which a user exists only
 * if it has an id.
 */
#include "data/player/social/PlayerFacebook.h"

#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(FacebookUserDto, id, firstName)
HOTEL_STORED_JSON_RECORD(FacebookDto, loginRewarded, user)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerFacebook::PlayerFacebook(const std::optional<FacebookDto>& dto) {
    if (!dto) return;
    loginRewarded = dto->loginRewarded.value_or(false);
    // A stored user with an empty id is dropped, first name included, so a loaded id is never
    // empty.
    if (dto->user && !dto->user->id.empty()) {
        user.id = dto->user->id;
        user.firstName = dto->user->firstName;
    }
}

std::optional<FacebookDto> PlayerFacebook::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    FacebookDto dto{Core::Utils::CommonUtils::TrueOrNull(loginRewarded), std::nullopt};
    // The IsEmpty test also guarantees that the id dereferenced here is present.
    if (!user.IsEmpty()) dto.user = FacebookUserDto{*user.id, user.firstName};
    return dto;
}

}  // namespace Model::Players::SubStates
