#pragma once
// The social login: whether its first reward was given and the connected user.

#include <optional>
#include <string>

#include "data/player/social/FacebookDto.h"

namespace Model::Players::SubStates {

class PlayerFacebookUser {
public:
    std::optional<std::string> id;  // none: no connected user
    std::optional<std::string> firstName;

    bool IsEmpty() const { return !id; }
    void DisconnectFacebook() {
        id.reset();
        firstName.reset();
    }
};

class PlayerFacebook {
public:
    bool loginRewarded = false;
    PlayerFacebookUser user;

    explicit PlayerFacebook(const std::optional<FacebookDto>& dto);

    bool IsEmpty() const { return !loginRewarded && user.IsEmpty(); }
    // None when empty.
    std::optional<FacebookDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
