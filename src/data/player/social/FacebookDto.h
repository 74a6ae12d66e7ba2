#pragma once
// The stored social login: the reward flag and the connected user.

#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct FacebookUserDto {
    std::string id;
    std::optional<std::string> firstName;

    bool operator==(const FacebookUserDto&) const = default;
};

struct FacebookDto {
    std::optional<bool> loginRewarded;
    std::optional<FacebookUserDto> user;  // absent without a user id

    bool operator==(const FacebookDto&) const = default;
};

HOTEL_JSON_DECLARE(FacebookUserDto)
HOTEL_JSON_DECLARE(FacebookDto)

}  // namespace Model::Players
