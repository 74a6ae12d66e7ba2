#pragma once
// The stored nick and avatar.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct SocialDto {
    std::optional<std::string> nick;
    std::optional<int32_t> avatarEmbedded;  // number of a built-in avatar
    std::optional<std::string> avatarId;    // an avatar of the avatars table
    std::optional<bool> useSocialAvatar;
    std::optional<bool> updatedByUser;

    bool operator==(const SocialDto&) const = default;
};

HOTEL_JSON_DECLARE(SocialDto)

}  // namespace Model::Players
